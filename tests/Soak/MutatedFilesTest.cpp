#include "Soak/Mutation.h"
#include "Soak/RandomPlay.h"
#include "Soak/SoakSettings.h"
#include "Support/BuildFolders.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace {

// An answer that the remote configuration server could give, with every variable that the game knows.
std::string RemoteAnswer() {
    std::ifstream stream(ShippedContentFolder() / "RemoteConfig/RemoteConfigData.json");
    const auto defaults = nlohmann::json::parse(stream);
    auto answer = nlohmann::json::object();
    for (const auto& variable : defaults["data"]) {
        const std::string value = variable["defaultValue"];
        if (variable["type"] == "NUMBER")
            answer[variable["variableName"]] = std::stoi(value);
        else
            answer[variable["variableName"]] = value == "true";
    }
    return answer.dump();
}

// Damaged saves, preferences and server answers. The game may lose what it cannot read, but it never stops, hangs or
// lets an event handler throw, and it can be played at once.
class MutatedFiles : public RandomPlay {
protected:
    MutatedFiles() : RandomPlay(Soak::Settings().firstSeed), _random(Soak::Settings().firstSeed) {}

    // The files that a game well under way has written.
    std::map<std::filesystem::path, std::string> PlayedFiles() {
        LaunchWith(AdvancedPlayer(1));
        PlayAtRandom(0.5f);
        Quit();
        std::map<std::filesystem::path, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
            if (entry.path().extension() == ".json")
                files[entry.path().filename()] = dataFolder.Read(entry.path().filename());
        return files;
    }

    std::string MaybeMutated(const std::string& text) {
        return std::uniform_int_distribution(0, 2)(_random) == 0 ? text : Soak::Mutate(text, _random);
    }

    std::mt19937_64 _random;
};

TEST_F(MutatedFiles, NeitherStopNorHangTheGame) {
    const auto files = PlayedFiles();
    ASSERT_TRUE(files.contains("player.json") && files.contains("preferences.json"));
    const std::string answer = RemoteAnswer();

    for (int mutation = 0; mutation < Soak::Settings().mutations; ++mutation) {
        for (const auto& [name, text] : files)
            dataFolder.Write(name, MaybeMutated(text));
        settings.remoteConfig = MaybeMutated(answer);
        Launch();
        PlayAtRandom(0.1f);
        Quit();
        // What cannot be read is reported; that is all that can be asked of a damaged file.
        log.TakeErrors();
        if (HasFailure())
            FAIL() << "after mutation " << mutation << Replay();
    }
}

} // namespace
