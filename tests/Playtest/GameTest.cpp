/*
 * Gives each test a game of its own: the constructor points the settings at a temporary folder and
 * a recording audio device, the test launches as it likes, and the teardown ends the game and
 * checks the log. Player records go in and out through the JSON save file.
 */
#include "Playtest/GameTest.h"

#include "Game/Utils/Data/DataPath.h"
#include "Game/Utils/Data/PlayerDataJson.h"

#include <algorithm>
#include <cstdlib>

using namespace Vexo::Data;

GameTest::GameTest() {
    settings.options.dataFolder = dataFolder.Path();
    settings.audio = &audio;
}

void GameTest::TearDown() {
    // Comes before the check, so that errors logged while the game shuts down count too.
    Quit();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void GameTest::LaunchWith(const PlayerData& player) {
    // A game that is still running could save its own record over the one written next.
    Quit();
    dataFolder.Write(DataPath::PLAYER_DATA_FILE, ToJson(player));
    Launch();
    Preferences::SetInt(Platform::LocalConsent::ANSWER_KEY, 1);
}

PlayerData GameTest::ReturningPlayer() {
    PlayerData player;
    player.isNewPlayer = false;
    player.hasShownQuestIntro = true;
    return player;
}

PlayerData GameTest::SavedPlayer() const {
    return PlayerDataFromJson(dataFolder.Read(DataPath::PLAYER_DATA_FILE));
}

void GameTest::Shot(std::string_view name) {
    const char* folder = std::getenv("PEARL_SHOTS");
    if (!folder)
        return;
    std::filesystem::create_directories(folder);
    // A parameterised test's name ends in "/" and its parameter.
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ranges::replace(test, '/', '-');
    SaveShot(std::filesystem::path(folder) / fmt::format("{}-{}.png", test, name));
}
