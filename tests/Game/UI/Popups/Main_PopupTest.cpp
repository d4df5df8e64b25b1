/*
 * Checks when the two menu badges light up. Each case writes straight into the player data,
 * publishes a currency event so that the open popup looks at it again, and asks whether the badge
 * can be seen.
 */
#include "Game/UI/Popups/Main_Popup.h"

#include "Game/Scene/Services.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/GameContent.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Playtest/Sight.h"
#include "Support/EngineTest.h"

namespace {

class MenuBadges : public EngineTest {
protected:
    MenuBadges() {
        BuildServices(Scene::Root());
        BuildUI(Scene::Root(), {{}, {}, {BaseUIView::TemplateOf<Main_Popup>()}});
        UIManager::Instance()->ShowPopup<Main_Popup>(false);
    }

    static bool IsLit(std::string_view badge) {
        // Writing the player data alone tells the popup nothing, so the event has to come before
        // the look.
        EventBus::Publish(OnCurrencyChangedEvent{Player().pearls});
        return !Sight::Matches(badge).empty();
    }
};

TEST_F(MenuBadges, UpgradeLightsWhenAnyTrackBelowTheTopIsAffordable) {
    struct Case {
        int pearls, line, others;
        bool lit;
    };
    for (const Case c :
         {Case{99, 1, 1, false}, {100, 1, 1, true}, {149, 1, 9, false}, {150, 1, 9, true}, {999999, 9, 9, false}}) {
        Player().pearls = c.pearls;
        Player().lineLevel = c.line;
        Player().hookLevel = Player().knifeLevel = Player().bagLevel = c.others;
        EXPECT_EQ(IsLit("notiUpgrade"), c.lit) << c.pearls;
    }
}

TEST_F(MenuBadges, CollectionLightsForUnseenStarsOrAnUnclaimedChest) {
    Player().unlockedFishIds = {"fish_15"};
    ASSERT_EQ(GameContent::Get().StarsOf(Player().unlockedFishIds), 5);
    struct Case {
        int savedStars;
        std::vector<int> claimed;
        bool lit;
    };
    // The fish gives 5 stars: 4 saved leaves one unseen. Five stars reach chest 0 but no later
    // one, and {1} still lights the badge because chests are matched by index, not by count.
    for (const Case& c : {Case{5, {0}, false}, {4, {0}, true}, {5, {}, true}, {5, {1}, true}}) {
        Player().savedStars = c.savedStars;
        Player().claimedMilestoneIndexes = c.claimed;
        EXPECT_EQ(IsLit("notiCollection"), c.lit) << c.savedStars << testing::PrintToString(c.claimed);
    }
}

} // namespace
