#include "Game/Utils/Data/GameContent.h"

#include "Game/Utils/Data/StarMilestones.h"
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using Content = EngineTest;

TEST_F(Content, CanFillTheCollectionAndShowEveryLevel) {
    const GameContent& content = GameContent::Get();
    std::vector<std::string> ids{"no_such_fish", "fish_15"};
    for (const FishData* fish : content.Species()) {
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
    for (const Case& c : std::vector<Case>{
             {"fish.json", R"("id": "fish_02")", R"("id": "fish_01")", "fish.json: species[1].id"},
             {"fish.json", R"("stars": 1)", R"("stars": 0)", "fish.json: species[0].stars"},
             {"fish.json", "fish_01/meat_burnt", "fish_01/ash", "fish.json: species[0].fishMeatBurnt"},
             {"quests.json", "fish_01", "../fish", "quests.json: quests[0].objectives[0].targetFish"},
             {"upgrades.json", R"("Knife")", R"("Fork")", "upgrades.json: Knife: is missing"},
             {"sounds.json", R"(["effects/close"])", "[]", "sounds.json: sounds[1].sounds"},
             {"sounds.json", R"("sounds": [)", R"("sounds": [], "was": [)", "has no row for Button_OnClick"},
             {"music.json", "BelowSea_Music", "Ashore_Music", "music.json: musics[1].musicType"},
         }) {
        const TemporaryFolder folder;
        for (const auto& entry : std::filesystem::directory_iterator(ShippedContentFolder()))
            std::filesystem::create_symlink(entry.path(), folder.Path() / entry.path().filename());
        std::string table = folder.Read(c.file);
        std::filesystem::remove(folder.Path() / c.file);
        folder.Write(c.file, table.replace(table.find(c.text), c.text.size(), c.replacement));

        settings.contentFolder = folder.Path();
        Relaunch();
        EXPECT_THAT(GameContent::Get, ThrowsMessage<ContentError>(HasSubstr(c.complaint)));
    }
}

} // namespace
