#include "Game/UI/Popups/AdBreak_Popup.h"
#include "Game/UI/Popups/ClaimReward_Popup.h"
#include "Game/UI/Popups/Collection_Popup.h"
#include "Game/UI/Popups/DailyReward_Popup.h"
#include "Game/UI/Popups/Map_Popup.h"
#include "Game/UI/Popups/NoAdsAvailable_Popup.h"
#include "Game/UI/Popups/NotEnoughMoney_Popup.h"
#include "Game/UI/Popups/QuestDetail_Popup.h"
#include "Game/UI/Popups/Reward_Popup.h"
#include "Game/UI/Popups/Settings_Popup.h"
#include "Game/UI/Popups/Shop_Popup.h"
#include "Game/UI/Popups/Upgrade_Popup.h"
#include "Game/UI/UIManager.h"
#include "Playtest/GameTest.h"
#include "Playtest/Sight.h"
#include "Playthrough/Moves/DeckMoves.h"
#include "TessalySDK/Mediation/MediationManager.h"

namespace {

// Every popup of the progression, opened as a player meets it, with the banner and the MREC both up.
class ProgressionLayout : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    static PlayerData MidGamePlayer() {
        PlayerData player = ReturningPlayer();
        player.pearls = 12345;
        player.lineLevel = 3;
        player.hookLevel = 9;
        player.unlockedFishIds = {"fish_01", "fish_02", "fish_03", "fish_13", "fish_15"};
        player.seenFishIds = {"fish_01", "fish_02", "fish_13"};
        player.savedStars = 7;
        player.dailyLoginDayIndex = 2;
        player.currentQuestIndex = 1;
        return player;
    }

    // What a player reads or touches: a button, or a label with something to say.
    static bool IsReadOrTouched(const Object& object) {
        const Label* label = object.Find<Label>();
        return object.Find<Button>() || (label && !label->Text().empty());
    }

    static bool IsWithin(const Object& object, const Object& ancestor) {
        for (const Object* up = &object; up; up = up->Parent())
            if (up == &ancestor)
                return true;
        return false;
    }

    // More than a hair's breadth of overlap.
    static bool Covers(const Rect& a, const Rect& b) {
        const Vec2 shared = a.Intersected(b).Size();
        return shared.x > 4 && shared.y > 4;
    }

    // What is read or touched lies on the screen, under no ad, and clear of every other such thing but its own parts.
    // The pictures around them may reach past the edges.
    void ExpectClearOfEdgesAndAds(std::string_view popup) {
        const Rect screen{{}, GetParam()};
        const std::string prefix = fmt::format("UI/Popups/{}/", popup);
        std::vector<const Object*> parts;
        for (const Object* object : Sight::ActiveObjects()) {
            // A backdrop that takes a touch anywhere lies under everything.
            const Vec2 onScreen = Sight::BoxOf(*object).Intersected(screen).Size();
            const bool isBackdrop = onScreen.x >= screen.Size().x - 1 && onScreen.y >= screen.Size().y - 1;
            if (Sight::PathOf(*object).starts_with(prefix) && IsReadOrTouched(*object) && !isBackdrop)
                parts.push_back(object);
        }

        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Object& part = *parts[i];
            const Rect box = Sight::BoxOf(part);
            EXPECT_EQ(box.United(screen), screen) << Sight::PathOf(part) << " leaves the screen";
            for (const Object* ad : {Find("AdBanner"), Find("AdMrec")})
                EXPECT_FALSE(ad && box.Overlaps(Sight::BoxOf(*ad)))
                    << Sight::PathOf(part) << " lies under " << ad->Name();
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const bool apart = !IsWithin(*parts[j], part) && !IsWithin(part, *parts[j]);
                EXPECT_FALSE(apart && Covers(box, Sight::BoxOf(*parts[j])))
                    << Sight::PathOf(part) << " overlaps " << Sight::PathOf(*parts[j]);
            }
        }
    }

    template <class Popup> Popup& Open(float settle = 3.5f) {
        Popup& popup = *UIManager::Instance()->ShowPopup<Popup>(true);
        Wait(settle);
        return popup;
    }

    void Look(std::string_view popup) {
        MediationManager::Instance()->ShowBanner(true);
        MediationManager::Instance()->ShowMrec(true);
        Wait(0.5f);
        ASSERT_TRUE(Find("AdBanner") && Find("AdMrec"));
        SCOPED_TRACE(popup);
        Shot(popup);
        ExpectClearOfEdgesAndAds(popup);
    }

    template <class Popup> void Close() {
        UIManager::Instance()->HidePopup<Popup>();
        Wait(1);
    }

    void LaunchToDeck() {
        settings.options.screenSize = GetParam();
        LaunchWith(MidGamePlayer());
        Moves::ReachDeck(*this);
        Preferences::SetInt("ads_interval", 100000);
    }

    // The popups that have developer buttons, each with that button shown or not.
    void LookAtDeveloperPopups() {
        const bool shown = settings.options.developerButtons;
        Open<Upgrade_Popup>();
        Look("Upgrade_Popup");
        EXPECT_EQ(IsTappable("btnAddMoney"), shown);
        Close<Upgrade_Popup>();

        Open<QuestDetail_Popup>();
        Look("QuestDetail_Popup");
        EXPECT_EQ(IsTappable("btnNextQuest"), shown);
        Close<QuestDetail_Popup>();

        Open<DailyReward_Popup>();
        Look("DailyReward_Popup");
        EXPECT_EQ(IsTappable("btnDebugReset"), shown);
        Close<DailyReward_Popup>();
    }
};

TEST_P(ProgressionLayout, DeveloperButtonsShowOnlyWhenAskedForAndFitToo) {
    settings.options.developerButtons = true;
    LaunchToDeck();
    LookAtDeveloperPopups();
}

TEST_P(ProgressionLayout, EveryPopupLiesOnScreenAndClearOfTheAds) {
    LaunchToDeck();
    LookAtDeveloperPopups();

    Open<Collection_Popup>();
    Tap("Collection_Popup/fish_02/btnClick");
    Wait(1);
    Look("Collection_Popup");
    Close<Collection_Popup>();

    Open<ClaimReward_Popup>().Setup({}, 300, /*isCustomer=*/false, {});
    Look("ClaimReward_Popup");
    Close<ClaimReward_Popup>();

    Open<Reward_Popup>(1.5f).Setup(Sprite::Load("equipment/knife_4"));
    Look("Reward_Popup");
    Close<Reward_Popup>();

    Open<NotEnoughMoney_Popup>();
    Look("NotEnoughMoney_Popup");
    Close<NotEnoughMoney_Popup>();

    Open<NoAdsAvailable_Popup>();
    Look("NoAdsAvailable_Popup");
    Close<NoAdsAvailable_Popup>();

    Open<AdBreak_Popup>(0.4f);
    Look("AdBreak_Popup");
    Close<AdBreak_Popup>();

    Open<Settings_Popup>();
    Look("Settings_Popup");
    Close<Settings_Popup>();

    Open<Map_Popup>();
    Look("Map_Popup");
    Close<Map_Popup>();

    Open<Shop_Popup>();
    Look("Shop_Popup");
    Close<Shop_Popup>();

    SetNetwork(false);
    Wait(2.5f);
    Look("Disconnect_Popup");
}

// The camera follows the cook along the deck, and the boat tilts and rocks, so the stations' signs and the customer's
// order pass the screen's edges. None of them lies under a menu button while it is wholly in view; cut by the edge,
// it is not there to be read anyway.
TEST_P(ProgressionLayout, TheDeckSignsAndTheOrderPassClearOfTheMenu) {
    LaunchToDeck();
    const Rect screen{{}, GetParam()};
    std::vector<const Object*> menu;
    for (const Object* object : Sight::ActiveObjects())
        if (Sight::PathOf(*object).starts_with("UI/Popups/Main_Popup/") && object->Find<Button>())
            menu.push_back(object);
    ASSERT_EQ(menu.size(), 6U);
    const auto expectClear = [&](std::string_view where) {
        for (const char* sign :
             {"labelFishing/picture", "labelCooking/picture", "labelFeeding/picture", "bubbleCanvas/speech"}) {
            const Rect box = Sight::BoxOf(Get(sign));
            if (box.United(screen) != screen)
                continue;
            for (const Object* button : menu)
                EXPECT_FALSE(Covers(box, Sight::BoxOf(*button)))
                    << sign << " lies under " << button->Name() << " " << where;
        }
    };

    for (const float way : {-1.0f, 1.0f}) {
        const std::string_view end = way < 0 ? "fishing-end" : "serving-end";
        for (int frame = 0; frame < 240; ++frame) {
            Moves::Steer(*this, {way, 0});
            if (frame % 6 == 0)
                expectClear(fmt::format("on the way to the {}", end));
        }
        Release();
        Shot(end);
        for (int look = 0; look < 20; ++look) {
            Wait(0.25f);
            expectClear(fmt::format("at the {}", end));
        }
    }
}

// While the hook is down the side buttons wait beyond the screen's edges, where not a strip of them shows; the settings
// button stays. Back on deck, each is where it was.
TEST_P(ProgressionLayout, TheButtonsThatSlideOutForADiveLeaveNothingOnScreen) {
    LaunchToDeck();
    const Rect screen{{}, GetParam()};
    const std::array<const char*, 5> sliding{"btnShop", "btnDaily", "btnMap", "btnCollection", "btnUpgrade"};
    const auto boxOf = [&](const char* button) { return Sight::BoxOf(Get(fmt::format("Main_Popup/{}", button))); };
    std::map<std::string_view, Rect> atRest;
    for (const char* button : sliding)
        atRest[button] = boxOf(button);

    Moves::Dive(*this);
    Wait(1);
    ASSERT_EQ(State(), GameState::Fishing);
    Shot("diving");
    for (const char* button : sliding)
        EXPECT_FALSE(boxOf(button).Overlaps(screen)) << button << " shows";
    EXPECT_TRUE(IsTappable("Main_Popup/btnSetting"));

    Moves::ReelIn(*this);
    Wait(1);
    for (const char* button : sliding) {
        EXPECT_NEAR(boxOf(button).min.x, atRest[button].min.x, 0.5f) << button;
        EXPECT_NEAR(boxOf(button).min.y, atRest[button].min.y, 0.5f) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgressionLayout,
                         testing::Values(Vec2{1920, 1080}, Vec2{2400, 1080}, Vec2{2048, 1536}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
