/*
 * Plays the trading stand, where cooked meat is thrown to a row of customers who each want an
 * amount and pay pearls. The fixture fills a PlayerData with meat, and OpenTray launches with it
 * and walks to the stand. Tests then throw by tapping and check the customer index and the meat
 * received, which together tell how far the row has been served. Expected amounts are mostly read
 * from customers.json. The layout tests repeat the same view on several screen sizes.
 */
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/Gameplay/CoreLoop/TradeFish/CustomerController.h"
#include "Game/Gameplay/CoreLoop/TradeFish/MeatProjectile.h"
#include "Game/UI/Items/TradingMeatItemUI.h"
#include "Game/UI/Skin.h"
#include "Playtest/GameTest.h"
#include "Playtest/Sight.h"
#include "Playthrough/Moves/AdMoves.h"
#include "Playthrough/Moves/DeckMoves.h"
#include "Playthrough/Moves/TradingMoves.h"

#include <climits>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Order {
    int meat = 0;
    int pearls = 0;
};

class Trading : public GameTest {
protected:
    // Ads are off for the whole fixture and before any launch, so none can come between a claim
    // and the next throw.
    Trading() { settings.options.noAds = true; }

    // Meat is added to the player member and stays there, so a second call in the same test
    // launches with the old pieces too unless the member has been reset. The species run from
    // fish_01 to fish_15 and then start over, so a sixteenth piece is fish_01 again.
    void OpenTray(const std::vector<int>& meats) {
        for (std::size_t i = 0; i < meats.size(); ++i)
            player.AddCookedMeat(fmt::format("fish_{:02}", i % 15 + 1), meats[i]);
        LaunchWith(player);
        Moves::ReachDeck(*this);
        Moves::WalkTo(*this, InteractionZoneType::Trading);
        TapWhenReady("tradingBtn");
        Wait(1);
    }

    static Order OrderOf(std::size_t customer) {
        const ContentValue row = ContentValue::Load("customers.json")["customers"].Items().at(customer);
        return {row["meat"].Int(), row["pearls"].Int()};
    }

    // All the meat that customers have eaten, as long as the sequence has not started again.
    static int MeatEaten() {
        // The index counts the customers fully served, so their whole orders are added to what the
        // present one has had. With index 2 and 7 received, that is the first two orders plus 7.
        int meat = Player().currentCustomerMeatReceived;
        for (int i = 0; i < Player().currentCustomerIndex; ++i)
            meat += OrderOf(static_cast<std::size_t>(i)).meat;
        return meat;
    }

    // Inactive dishes are left out, so the list is what the player can see. The pointers belong to
    // the scene and do not outlive it.
    static std::vector<Object*> Dishes() {
        std::vector<Object*> dishes;
        for (TradingMeatItemUI* dish : Scene::FindAll<TradingMeatItemUI>())
            if (dish->IsActiveInHierarchy())
                dishes.push_back(&dish->Host());
        return dishes;
    }

    static std::vector<std::string> ShownValues() {
        std::vector<std::string> values;
        for (const Object* dish : Dishes())
            values.push_back(dish->FindInChildren<Label>()->Text());
        return values;
    }

    // Touches whatever lies at the point instead of a named object, so a dish that is covered or
    // has moved away is missed, as it would be for a finger.
    void TapAt(Vec2 worldPoint) {
        Press(Camera::Main->WorldToScreen(worldPoint));
        Release();
    }

    Rect BoundsOf(std::string_view name) const { return Get(name).Get<Renderer>().WorldBounds(); }

    PlayerData player = ReturningPlayer();
};

TEST_F(Trading, FeedsCustomersOfAllThreeEntrancesAndSplitsAPiece) {
    OpenTray({});
    const Order first = OrderOf(0), second = OrderOf(1), third = OrderOf(2);
    EXPECT_EQ(first.meat, 50);
    EXPECT_EQ(first.pearls, 100);
    // The first piece is 20 too big, and the second is 20 short of its order, so the rest of the
    // first has to fill the gap. The third fits exactly, and 7 are left for a fourth customer.
    OpenTray({first.meat + 20, second.meat - 20, third.meat, 7});
    Shot("first");

    Moves::ThrowMeat(*this);
    WaitUntil([&] { return IsOpen("ClaimReward_Popup"); });
    Wait(0.8f);
    Shot("claim");
    EXPECT_EQ(log.Count("Thịt còn dư 20, giữ lại visual."), 1);
    Moves::ClaimReward(*this);
    Shot("sinking");
    Wait(0.12f);
    Shot("sunk");
    EXPECT_EQ(TextOf("Gameplay_Screen/txtPearls"), "200");

    // The 20 left over from the first piece go to the second customer before anything else is
    // thrown.
    WaitUntil([&] { return Player().currentCustomerMeatReceived == 20; });
    EXPECT_EQ(Scene::Find<CustomerController>()->entranceType, CustomerEntranceType::FlyIn);
    EXPECT_EQ(TextOf("bubbleCanvas/txtAmount"), fmt::format("20/{}", second.meat));
    Moves::FeedCustomers(*this, Moves::Claim::Doubled);
    Moves::LeaveTrading(*this);

    Quit();
    const PlayerData saved = SavedPlayer();
    // The first claim was plain and the next two were doubled, all on top of the starting 100.
    EXPECT_EQ(saved.pearls, 100 + first.pearls + 2 * (second.pearls + third.pearls));
    EXPECT_EQ(saved.currentCustomerIndex, 3);
    EXPECT_EQ(saved.currentCustomerMeatReceived, 7);
    EXPECT_THAT(saved.cookedMeats, IsEmpty());
    EXPECT_THAT(audio.Played(), testing::IsSupersetOf({"effects/swim_in", "effects/fly_in", "effects/rise_in"}));
}

TEST_F(Trading, QuickTapsNeverLoseMeat) {
    // The rhythms meet a piece in the air, and the new customer's look for left-overs, at different moments.
    for (const int framesBetweenTaps : {1, 13, 47}) {
        player = ReturningPlayer();
        player.bagLevel = 9;
        OpenTray({50, 40, 30, 45, 45, 10, 60, 70, 20, 5});
        const Vec2 firstPlace = Dishes().front()->Position();
        // The tray closes up after a throw, so the first place keeps offering the next piece and
        // one fixed point is enough. The limit turns lost taps into a failure instead of an
        // endless loop.
        for (int taps = 0; !Player().cookedMeats.empty(); ++taps) {
            ASSERT_LT(taps, 2000);
            if (IsOpen("ClaimReward_Popup"))
                Moves::ClaimReward(*this);
            TapAt(firstPlace);
            Wait(FRAME * static_cast<float>(framesBetweenTaps));
        }
        Moves::FeedCustomers(*this);
        // The ten pieces add up to 375. A piece lost in the air or counted twice would change the
        // sum, whichever customers it was shared among.
        EXPECT_EQ(MeatEaten(), 375) << framesBetweenTaps;
    }
}

TEST_F(Trading, APieceIsLaunchedOnlyOnceItHasLanded) {
    OpenTray({50, 10});
    Moves::ThrowMeat(*this);
    Moves::ClaimReward(*this);
    WaitUntil([] { return GameplayManager::Instance->CanThrowMeat(10); });
    // The newcomer looks for left-overs 1.2 s after it appears, while this piece is dropping.
    Wait(1);
    Moves::ThrowMeat(*this);
    Wait(0.9f);
    // The search for left-overs has come and gone while the piece was falling, and must not have
    // counted it. Only when it lands, within the next 0.3 s, do its 10 arrive.
    EXPECT_EQ(Player().currentCustomerMeatReceived, 0);
    Wait(0.3f);
    EXPECT_EQ(Player().currentCustomerMeatReceived, 10);
}

TEST_F(Trading, ATapOnTheClosingTrayIsRefused) {
    OpenTray({30});
    Moves::Steer(*this, {-1, 0});
    Release();
    // The tray is too fast to be hit, unless the finger comes down ahead of it.
    Get("meatItem").Get<Button>().onClick.Raise();
    Wait(2);
    EXPECT_EQ(State(), GameState::Idle);
    // The tap came after the player had begun to walk away, so the piece must still be in stock
    // and the state must settle at Idle.
    EXPECT_EQ(Player().GetMeatCount(), 1);
}

TEST_F(Trading, ThrowsTheVeryPieceThatWasTappedAndClosesTheGap) {
    player.bagLevel = 9;
    OpenTray({1, 2, 3, 4, 5, 6, 7, 8, 9});
    const std::vector<Object*> before = Dishes();
    // Copied before the tap, because the dishes move up afterwards. When the third piece goes, the
    // eighth has to slide into this place at the end of the first row.
    const Vec2 endOfFirstRow = before[6]->Position();
    TapAt(before[2]->Position());
    Wait(1.5f);
    EXPECT_THAT(ShownValues(), ElementsAre("1", "2", "4", "5", "6", "7", "8", "9"));
    EXPECT_LT(Distance(before[7]->Position(), endOfFirstRow), 0.01f);
    EXPECT_EQ(Player().currentCustomerMeatReceived, 3);
}

TEST_F(Trading, AFullTrayAndEveryKindOfCustomerAreInViewAndClear) {
    for (const Vec2& size : {Vec2{2048, 1536}, Vec2{1920, 1080}, Vec2{2520, 1080}}) {
        settings.options.screenSize = size;
        player = ReturningPlayer();
        player.bagLevel = 9;
        OpenTray(std::vector(13, 120));
        const Rect view = Camera::Main->View();
        // The width in world space of one unit of the canvas. Dividing by it turns the bounds of a
        // dish into canvas units for the touch size, and multiplying by it turns the banner's size
        // into world space.
        const float canvasUnit = Get("Trading_Popup").ToWorld().x.x;
        ASSERT_EQ(Dishes().size(), 13U);
        for (const Object* dish : Dishes()) {
            const Vec2 touchSize = dish->Get<Renderer>().WorldBounds().Size() / canvasUnit;
            EXPECT_TRUE(IsTappable(*dish));
            EXPECT_GE(std::min(touchSize.x, touchSize.y), Skin::MIN_TOUCH_SIZE);
        }

        const Rect tray = BoundsOf("trayPanel/frame");
        const Rect banner{view.max - Vec2{Skin::BANNER_WIDTH, Skin::BANNER_HEIGHT} * canvasUnit, view.max};
        EXPECT_FALSE(tray.Overlaps(BoundsOf("joystick/background")));
        for (int customer = 0; customer < 10; ++customer) {
            Shot(fmt::format("{}-{}", size.x, customer));
            for (const char* part : {"visualRoot/body", "bubbleCanvas/speech"}) {
                SCOPED_TRACE(fmt::format("{} of customer {} at width {}", part, customer, size.x));
                const Rect bounds = BoundsOf(part);
                // Joining the bounds to the view leaves the view unchanged only if they lie
                // entirely inside it.
                EXPECT_EQ(view.United(bounds), view);
                for (const Rect& other : {tray, banner, BoundsOf("btnUpgrade"), BoundsOf("btnCollection")})
                    EXPECT_FALSE(bounds.Overlaps(other));
            }
            GameplayManager::Instance->DebugSpawnNextCustomer();
            Wait(2.5f);
        }
    }
}

TEST_F(Trading, SenselessSavedValuesStillLetCustomersBeServed) {
    struct Case {
        int index, received, nextIndex;
    };
    // The values of each row are put into a fresh record together with pieces of INT_MIN and
    // INT_MAX. The last number is the index expected after two throws and one claim.
    for (const Case c : {Case{-1, INT_MAX, 0}, {INT_MAX, INT_MIN, 8}, {INT_MIN, 100'000, 3}}) {
        player = ReturningPlayer();
        player.currentCustomerIndex = c.index;
        player.currentCustomerMeatReceived = c.received;
        OpenTray({INT_MIN, INT_MAX});
        Moves::ThrowMeat(*this);
        Moves::ThrowMeat(*this);
        Moves::ClaimReward(*this);
        Wait(0.5f);
        EXPECT_EQ(Player().currentCustomerIndex, c.nextIndex) << c.index;
    }
    // The huge piece of the last row can go on serving customers, so claims are taken until the
    // stand is quiet. The wait also ends when trading stops without another popup, and the limit
    // guards against a row that never ends.
    for (int claims = 0; GameplayManager::Instance->IsTradingBusy(); ++claims) {
        ASSERT_LT(claims, 100);
        WaitUntil([&] { return IsOpen("ClaimReward_Popup") || !GameplayManager::Instance->IsTradingBusy(); });
        if (IsOpen("ClaimReward_Popup"))
            Moves::ClaimReward(*this);
    }
}

TEST_F(Trading, MeatOfAnUnknownSpeciesKeepsItsValue) {
    player.AddCookedMeat("kraken", 35);
    OpenTray({});
    Moves::ThrowMeat(*this);
    Wait(0.3f);
    // Looked at while the piece is in flight: a species without data must still be drawn as
    // something. Its 35 stay below the first order of 50, so they can be read as received.
    EXPECT_TRUE(Scene::Find<MeatProjectile>()->GetVisual());
    Wait(1);
    EXPECT_EQ(Player().currentCustomerMeatReceived, 35);
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("kraken")));
}

TEST_F(Trading, WithoutMeatTheCookAsksForCookingInPlainSight) {
    for (const Vec2& size : {Vec2{2048, 1536}, Vec2{1920, 1080}, Vec2{2520, 1080}}) {
        settings.options.screenSize = size;
        OpenTray({});
        Shot(fmt::format("{}", size.x));
        EXPECT_EQ(State(), GameState::Trading);
        EXPECT_THAT(Get("charBubbleRenderer").Get<SpriteRenderer>().sprite.Key(), testing::HasSubstr("cooking"));
        const Rect bubble = BoundsOf("charBubbleRenderer");
        EXPECT_EQ(Camera::Main->View().United(bubble), Camera::Main->View()) << size.x;
        for (const char* hud : {"QuestWidget", "Gameplay_Screen/pearlFrame", "btnShop", "btnDaily"})
            EXPECT_FALSE(Sight::BoxOf(Get("charBubbleRenderer")).Overlaps(Sight::BoxOf(Get(hud)))) << hud << size.x;
    }
}

TEST_F(Trading, TheDeveloperButtonsAreThereOnlyWhenAskedFor) {
    OpenTray({});
    EXPECT_FALSE(Find("nextCustomerBtn"));
    EXPECT_FALSE(Find("cheatMeatBtn"));

    // The option is set before a new launch, and the same stand then shows both buttons.
    settings.options.developerButtons = true;
    OpenTray({});
    Shot("developer");
    Tap("cheatMeatBtn");
    EXPECT_THAT(ShownValues(), ElementsAre("100"));
    Tap("nextCustomerBtn");
    Wait(1.5f);
    EXPECT_EQ(Player().currentCustomerIndex, 1);
    EXPECT_EQ(TextOf("bubbleCanvas/txtAmount"), fmt::format("0/{}", OrderOf(1).meat));
}

TEST_F(Trading, TheQuestsAreIntroducedOnceAfterTheSecondCustomer) {
    player.hasShownQuestIntro = false;
    // Each round launches from the fixture's own record, which the game does not write back to, so
    // the introduction is still due in the second round. After the loop the index stays at 2, and
    // only the flag keeps the popup away.
    for (const int served : {1, 2}) {
        player.currentCustomerIndex = served;
        OpenTray({});
        Moves::LeaveTrading(*this);
        EXPECT_EQ(IsOpen("QuestDetail_Popup"), served == 2);
        EXPECT_EQ(Player().hasShownQuestIntro, served == 2);
    }
    player.hasShownQuestIntro = true;
    OpenTray({});
    Moves::LeaveTrading(*this);
    EXPECT_FALSE(IsOpen("QuestDetail_Popup"));
}

} // namespace
