/*
 * Checks the game's content folder at two levels. The Content tests load the JSON files and expect
 * a precise complaint, with file and key, for each kind of mistake. ShippedContent launches the
 * whole game and gathers faults that the loader accepts but the game cannot live with, such as a
 * fish in no zone or a picture using an element that is not drawn. Both prove their checks on
 * temporary copies with one piece of text replaced, and each launch has to come after the content
 * folder is set.
 */
#include "Game/Utils/Data/GameContent.h"

#include "Game/Gameplay/CoreLoop/CatchFish/FishSpawner.h"
#include "Game/Gameplay/CoreLoop/CatchFish/TreasureChest.h"
#include "Game/Utils/Data/StarMilestones.h"
#include "Playtest/GameTest.h"
#include "Support/ContentCopy.h"
#include "Support/EngineTest.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace fs = std::filesystem;

namespace {

using Content = EngineTest;

TEST_F(Content, CanFillTheCollectionAndShowEveryLevel) {
    const GameContent& content = GameContent::Get();
    // Neither an id without a species nor a second mention of fish_15 may add stars; otherwise the
    // sum would not equal MAX_STARS.
    std::vector<std::string> ids{"no_such_fish", "fish_15"};
    for (const FishData* fish : content.Species()) {
        // Compares addresses: loading by id must give the very object in the species list, since
        // fish are told apart by pointer elsewhere, as in the zone check below.
        EXPECT_EQ(Assets::Load<FishData>(fish->id), fish);
        ids.push_back(fish->id);
    }
    EXPECT_EQ(content.StarsOf(ids), MAX_STARS);
    for (const UpgradeType type : UPGRADE_TYPES)
        EXPECT_EQ(content.Track(type).levels.size(), MAX_LEVEL) << NameOf(type);
}

TEST_F(Content, TitlesAQuestByItsObjectives) {
    const FishData tuna{.fishName = "Tuna"};
    const FishData eel{.fishName = "Eel"};
    EXPECT_EQ((QuestData{.objectives = {{&tuna, 3}, {&eel, 1}}}.GetGeneratedTitle()), "Catch 3 Tuna and 1 Eel");
}

TEST_F(Content, ThatIsWrongIsRefusedWithItsFileAndKey) {
    struct Case {
        std::string file, text, replacement, complaint;
    };
    // Each row swaps one piece of text for another and names the complaint it must cause. A
    // repeated id is reported at the second species, not the first. A crop is x, y, width and
    // height as fractions of the picture, so 0.75 + 0.5 = 1.25 runs over the edge and is reported
    // at the width. Renaming the sounds list to "was" keeps the JSON well formed while leaving the
    // real list empty.
    for (const Case& c : std::vector<Case>{
             {"fish.json", R"("id": "fish_02")", R"("id": "fish_01")", "fish.json: species[1].id"},
             {"fish.json", R"("stars": 1)", R"("stars": 0)", "fish.json: species[0].stars"},
             {"fish.json", "fish_01/meat_burnt", "fish_01/ash", "fish.json: species[0].fishMeatBurnt"},
             {"fish.json", R"("stars": 1)", R"("stars": 1, "cropRect": [0, 0, 1])", "fish.json: species[0].cropRect"},
             {"fish.json", R"("stars": 1)", R"("stars": 1, "cropRect": [0, 0, -1, 1])",
              "fish.json: species[0].cropRect[2]"},
             {"fish.json", R"("stars": 1)", R"("stars": 1, "cropRect": [-0.25, 0, 0.5, 1])",
              "fish.json: species[0].cropRect[0]: must be at least 0, not -0.25"},
             {"fish.json", R"("stars": 1)", R"("stars": 1, "cropRect": [0, -0.25, 1, 0.5])",
              "fish.json: species[0].cropRect[1]: must be at least 0, not -0.25"},
             {"fish.json", R"("stars": 1)", R"("stars": 1, "cropRect": [0.75, 0, 0.5, 1])",
              "fish.json: species[0].cropRect[2]: x + width must be at most 1, not 1.25"},
             {"fish.json", R"("stars": 1)", R"("stars": 1, "cropRect": [0, 0.5, 1, 0.75])",
              "fish.json: species[0].cropRect[3]: y + height must be at most 1, not 1.25"},
             {"quests.json", "fish_01", "../fish", "quests.json: quests[0].objectives[0].targetFish"},
             {"upgrades.json", R"("Knife")", R"("Fork")", "upgrades.json: Knife: is missing"},
             {"sounds.json", R"(["effects/close"])", "[]", "sounds.json: sounds[1].sounds"},
             {"sounds.json", R"("sounds": [)", R"("sounds": [], "was": [)", "has no row for Button_OnClick"},
             {"music.json", "BelowSea_Music", "Ashore_Music", "music.json: musics[1].musicType"},
         }) {
        const ContentCopy copy;
        copy.Replace(c.file, c.text, c.replacement);
        settings.contentFolder = copy.Path();
        // The folder is read by the first Get of a run, so a relaunch is needed to drop the
        // content of the previous case. The copy stays in scope until that Get has thrown.
        Relaunch();
        EXPECT_THAT(GameContent::Get, ThrowsMessage<ContentError>(HasSubstr(c.complaint)));
    }
}

TEST_F(Content, ReadsAnIconCropOrKeepsTheWholePicture) {
    const ContentCopy copy;
    // The right edge is 0.6 + 0.4 = 1, exactly on the limit, and must be accepted. The loaded
    // rectangle holds corners instead of sizes, so its far corner is (1, 0.5 + 0.25 = 0.75).
    copy.Replace("fish.json", R"("stars": 1)",
                 R"("stars": 1, "useCustomCrop": true, "cropRect": [0.6, 0.5, 0.4, 0.25])");
    settings.contentFolder = copy.Path();
    Relaunch();
    const std::vector<const FishData*>& species = GameContent::Get().Species();
    // Stops the test here, because the second species is indexed below.
    ASSERT_GE(species.size(), 2U);
    const FishData& cropped = *species[0];
    EXPECT_TRUE(cropped.useCustomCrop);
    EXPECT_EQ(cropped.cropRect.min, Vec2(0.6f, 0.5f));
    EXPECT_EQ(cropped.cropRect.max, Vec2(1, 0.75f));
    const FishData& whole = *species[1];
    EXPECT_FALSE(whole.useCustomCrop);
    EXPECT_EQ(whole.cropRect.min, Vec2(0, 0));
    EXPECT_EQ(whole.cropRect.max, Vec2(1, 1));
}

// What the rasteriser draws. Anything else in a picture would silently go missing from the screen; a title or a
// description only names the drawing for whoever edits it.
const std::set<std::string, std::less<>> DRAWN_ELEMENTS{
    "svg",      "g",       "defs",           "path",           "rect", "circle", "ellipse", "line",
    "polyline", "polygon", "linearGradient", "radialGradient", "stop", "title",  "desc",
};
// Matches opening tags only: a closing tag, a comment or a declaration has no letter right after
// the bracket. A namespace prefix stays part of the captured name, so a prefixed element is not in
// the drawn set.
const std::regex ELEMENT(R"(<([A-Za-z][\w:.-]*))");
// The leading space keeps longer attribute names that merely end in one of these words from
// matching.
const std::regex IGNORED_ATTRIBUTE(R"(\s(clip-path|mask|filter)\s*=)");

std::vector<std::string> FaultsOfPictures(const fs::path& art) {
    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(art)) {
        if (entry.path().extension() != ".svg")
            continue;
        std::ifstream stream(entry.path());
        // The regex iterators below refer to this string instead of copying it, so it has to stay
        // alive and unchanged through both loops.
        const std::string svg{std::istreambuf_iterator<char>(stream), {}};
        const std::string name = fs::relative(entry.path(), art).string();
        // A set, so an element used many times in one picture is reported once.
        std::set<std::string> ignored;
        for (auto match = std::sregex_iterator(svg.begin(), svg.end(), ELEMENT); match != std::sregex_iterator();
             ++match)
            if (!DRAWN_ELEMENTS.contains((*match)[1].str()))
                ignored.insert("<" + (*match)[1].str() + ">");
        for (auto match = std::sregex_iterator(svg.begin(), svg.end(), IGNORED_ATTRIBUTE);
             match != std::sregex_iterator(); ++match)
            ignored.insert((*match)[1].str());
        for (const std::string& what : ignored)
            faults.push_back(fmt::format("{} uses {}, which is not drawn", name, what));
    }
    return faults;
}

// The whole game on one content folder.
class ShippedContent : public GameTest {
protected:
    ShippedContent() { settings.options.noAds = true; }

    // Launches on the folder and lists what the game relies on that its loader cannot see for itself.
    std::vector<std::string> FaultsOf(const fs::path& folder) {
        settings.options.contentFolder = folder;
        Launch();
        Wait();
        std::vector<std::string> faults = FaultsOfPictures(folder / "art");
        const GameContent& content = GameContent::Get();

        std::map<int, int> speciesOfStars;
        int stars = 0;
        for (const FishData* fish : content.Species()) {
            ++speciesOfStars[fish->stars];
            stars += fish->stars;
            // Exactly one zone must list the species: with none it would have nowhere to appear,
            // and with two it would have no single home.
            const auto zones = std::ranges::count_if(
                FishSpawner::Instance->Zones(), [&](const auto& zone) { return Contains(zone.possibleFish, fish); });
            if (zones != 1)
                faults.push_back(fmt::format("{} lives in {} zones", fish->id, zones));
        }
        if (stars != MAX_STARS)
            faults.push_back(fmt::format("the species' stars make {}, not {}", stars, MAX_STARS));
        // The spread is checked as well as the sum, because different spreads can give the same
        // total. The expected one makes 3×1 + 4×2 + 3×3 + 3×4 + 2×5 = 42.
        if (speciesOfStars != std::map<int, int>{{1, 3}, {2, 4}, {3, 3}, {4, 3}, {5, 2}})
            faults.emplace_back("the species are not three of 1 star, four of 2, three of 3, three of 4, two of 5");

        for (const UpgradeType type : UPGRADE_TYPES) {
            const UpgradeDataSO& track = content.Track(type);
            // Sets drop duplicates, so their sizes reach MAX_LEVEL only if each level has a name
            // and a picture that no other level of the track shares. The views point into the
            // loaded content, which outlives them.
            std::set<std::string_view> names, pictures;
            for (const UpgradeLevelInfo& level : track.levels) {
                names.insert(level.name);
                pictures.insert(level.icon.Key());
            }
            if (track.levels.size() != MAX_LEVEL || names.size() != MAX_LEVEL || pictures.size() != MAX_LEVEL)
                faults.push_back(fmt::format("{} lacks a name or a picture of its own for each of {} levels",
                                             NameOf(type), MAX_LEVEL));
        }

        // Effects must last from 0.03 to 10 s and music at least 60 s, which also catches a tune
        // placed in an effect's row.
        for (std::size_t row = 0; row < content.Sounds().sounds.size(); ++row)
            for (const AudioClip& clip : content.Sounds().sounds[row].sounds)
                if (clip.Length() < 0.03f || clip.Length() > 10)
                    faults.push_back(fmt::format("sound row {} plays {}, of {} s", row, clip.Key(), clip.Length()));
        for (const MusicTrack& track : content.Music().musics)
            if (track.clip.Length() < 60)
                faults.push_back(fmt::format("{} is a tune of only {} s", track.clip.Key(), track.clip.Length()));

        if (Scene::FindAll<TreasureChest>().empty())
            faults.emplace_back("the sea has no chest");
        return faults;
    }
};

TEST_F(ShippedContent, HoldsAllThatTheGameReliesOn) {
    EXPECT_THAT(FaultsOf(ShippedContentFolder()), IsEmpty());
}

TEST_F(ShippedContent, ADamagedCopyIsCaught) {
    struct Case {
        std::string file, text, replacement, fault;
    };
    // Each row is damage that still loads. Only one of the two five-star fish is changed, so the
    // total falls from 42 to 41. The clip-path row needs the longer raw string delimiter, because
    // its text contains a bracket followed by a quote, which would end a plain one.
    for (const Case& c : std::vector<Case>{
             {"fish.json", R"("stars": 5)", R"("stars": 4)", "the species' stars make 41, not 42"},
             {"sea.json", R"("fish": ["fish_02"])", R"("fish": ["fish_01"])", "fish_02 lives in 0 zones"},
             {"upgrades.json", "equipment/hook_3", "equipment/hook_2", "Hook lacks a name or a picture"},
             {"art/ui/pearl.svg", "</svg>", R"(<text x="0">1</text></svg>)", "ui/pearl.svg uses <text>"},
             {"art/fish/fish_04/swim.svg", "<path ", R"x(<path clip-path="url(#c)" )x", "swim.svg uses clip-path"},
             {"sounds.json", R"(["effects/close"])", R"(["music/below_sea"])", "sound row 1 plays music/below_sea"},
         }) {
        const ContentCopy copy;
        copy.Replace(c.file, c.text, c.replacement);
        // One change may cause several faults: a lost star also upsets the spread. So the list
        // only has to contain the expected one.
        EXPECT_THAT(FaultsOf(copy.Path()), testing::Contains(HasSubstr(c.fault))) << c.file;
        // Ends the game before the copy it was launched on goes out of scope.
        Quit();
    }
}

} // namespace
