/*
 * Adds a species, a quest and a customer to a copy of the content, then plays until all three have
 * turned up. The fixture's constructor points the game at the copy and edits its tables, which has
 * to be done before the launch. The three additions are joined by the id fish_16, which the sea
 * zone, the quest and the player's cooked meat all name.
 */
#include "Game/Gameplay/CoreLoop/CatchFish/FishAI.h"
#include "Game/Gameplay/CoreLoop/TradeFish/CustomerController.h"
#include "Game/Gameplay/Quest/QuestManager.h"
#include "Game/Utils/Data/GameContent.h"
#include "Playtest/GameTest.h"
#include "Playthrough/Moves/DeckMoves.h"
#include "Support/ContentCopy.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// A species, a quest and a customer added to the content as docs/content.md tells a designer to, with no other change.
class NewContent : public GameTest {
protected:
    NewContent() {
        settings.options.noAds = true;
        settings.options.contentFolder = content.Path();
        AddSpecies();
        AddQuest();
        AddCustomer();
    }

    // Pictures copied from a neighbour stand in for the new drawings.
    void AddSpecies() const {
        // The six pictures that the species entry below refers to. The table leaves out the
        // leading art/ and the .svg: "fish/fish_16/swim" there is art/fish/fish_16/swim.svg here.
        for (const char* picture : {"swim", "board", "scale", "meat", "meat_burnt", "piece"})
            content.Write(fmt::format("art/fish/fish_16/{}.svg", picture),
                          content.Read(fmt::format("art/fish/fish_01/{}.svg", picture)));
        Edit("fish.json", [](Json& table) {
            table["species"].push_back(Json::parse(R"({
                "id": "fish_16", "fishName": "Tin Minnow", "stars": 1, "size": 9,
                "description": "Bright as a spoon and twice as hard to hold.",
                "fishVisual": "fish/fish_16/swim", "fishMeat": "fish/fish_16/meat",
                "fishMeatBurnt": "fish/fish_16/meat_burnt", "fishMeatTradingVisual": "fish/fish_16/piece",
                "fishUpSize": "fish/fish_16/swim",
                "boards": [{"picture": "fish/fish_16/board", "scale": "fish/fish_16/scale"}],
                "swimmer": {"picture": "fish/fish_16/swim"},
                "maxHp": 100, "normalSpeed": 1.5, "meatAmount": 10, "scaleHardness": 3, "maxPopulation": 6})"));
        });
        // Depths count downwards from zero, so 5 to 15 here is a height between -5 and -15 in the
        // scene, which the test looks for.
        Edit("sea.json", [](Json& table) {
            table["zones"].push_back(Json::parse(
                R"({"name": "Shallows", "minX": -10, "maxX": 0, "minDepth": 5, "maxDepth": 15, "fish": ["fish_16"]})"));
        });
    }

    void AddQuest() const {
        Edit("quests.json", [](Json& table) {
            table["quests"].push_back(Json::parse(
                R"({"rewardPearls": 150, "objectives": [{"targetFish": "fish_16", "requiredAmount": 4}]})"));
        });
    }

    void AddCustomer() const {
        content.Write("art/customers/heron.svg", content.Read("art/customers/pelican.svg"));
        Edit("customers.json", [](Json& table) {
            table["customers"].push_back(Json::parse(
                R"({"name": "Hettie Heron", "picture": "customers/heron", "entrance": "FlyIn", "meat": 600, "pearls": 900})"));
        });
    }

    // Rewrites the whole table from what is on disk, so several edits to one file would add up.
    // The ordered Json type keeps the keys in their order.
    void Edit(const char* file, const std::function<void(Json&)>& change) const {
        Json table = Json::parse(content.Read(file));
        change(table);
        content.Write(file, table.dump(2));
    }

    ContentCopy content;
};

TEST_F(NewContent, IsCollectedCaughtQuestedForAndServed) {
    PlayerData player = ReturningPlayer();
    player.lastDailyClaimTime = "2026-03-01";
    // These two indices pick the added quest and customer, which sit last in their tables; when
    // the shipped tables grow, the numbers have to follow.
    player.currentQuestIndex = 24;
    player.currentCustomerIndex = 10;
    player.AddCookedMeat("fish_16", 10);
    LaunchWith(player);
    Moves::ReachDeck(*this);

    const auto* minnow = Assets::Load<FishData>("fish_16");
    ASSERT_TRUE(minnow);
    // The new entry was pushed on last, so the loaded list ends with it. Comparing pointers also
    // shows that both ways of asking give the same object.
    EXPECT_EQ(GameContent::Get().Species().back(), minnow);
    EXPECT_EQ(QuestManager::Instance->GetCurrentQuest()->GetGeneratedTitle(), "Catch 4 Tin Minnow");
    // One minnow within its zone's depths is enough; where the others swim is not checked.
    EXPECT_TRUE(std::ranges::any_of(Scene::FindAll<FishAI>(), [&](const FishAI* fish) {
        return fish->Data() == minnow && fish->Host().Position().y > -15 && fish->Host().Position().y < -5;
    }));

    Moves::WalkTo(*this, InteractionZoneType::Trading);
    TapWhenReady("tradingBtn");
    // The customer's object carries the "name" from the table, which is also the path to its label
    // below.
    WaitUntil([&] { return Find("Hettie Heron") != nullptr; });
    Wait(3);
    Shot("heron");
    EXPECT_EQ(Get("Hettie Heron").Get<CustomerController>().entranceType, CustomerEntranceType::FlyIn);
    EXPECT_EQ(TextOf("Hettie Heron/txtAmount"), "0/600");
}

} // namespace
