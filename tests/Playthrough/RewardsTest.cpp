/*
 * Follows a reward from its offer to the last pearl: when the record is paid, when callbacks run,
 * and what ads add or interrupt. SetUp brings a player with 100 pearls to the deck with ads
 * switched on, and Offer opens the claim popup directly, so no customer has to be fed first. The
 * balance in Player() changes at the claim while the counter on screen follows the flying pearls,
 * so tests read the one at once and wait for the other.
 */
#include "Game/UI/Popups/ClaimReward_Popup.h"
#include "Game/UI/Popups/Reward_Popup.h"
#include "Game/UI/UIManager.h"
#include "Playtest/GameTest.h"
#include "Playthrough/Moves/AdMoves.h"
#include "Playthrough/Moves/DeckMoves.h"
#include "Playthrough/Moves/TradingMoves.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Rewards : public GameTest {
protected:
    void SetUp() override {
        // Set before the launch so that the game starts with it. The short interval leaves
        // interstitials free to follow a claim, which the tests below depend on.
        settings.remoteConfig = R"({"hien_qc": true, "ads_interval": 1})";
        LaunchWith(ReturningPlayer());
        Moves::ReachDeck(*this);
    }

    // Returns once the popup has had time to open. The reference lets a test add callbacks before
    // it taps, or compare the popup with the one on top.
    ClaimReward_Popup& Offer(int amount, Action onSuccess = {}) {
        ClaimReward_Popup& popup = *UIManager::Instance()->ShowPopup<ClaimReward_Popup>(true);
        popup.Setup({}, amount, /*isCustomer=*/true, std::move(onSuccess));
        Wait(0.8f);
        return popup;
    }

    std::string Analytics() const { return dataFolder.Read("analytics.jsonl"); }
};

TEST_F(Rewards, ThePaymentComesAtOnceAndTheCounterFollowsThePearls) {
    std::vector<std::string> calls;
    ClaimReward_Popup& popup = Offer(10, [&] { calls.emplace_back("success"); });
    popup.SetPaidCallback([&] { calls.emplace_back("paid"); });
    popup.SetCloseCallback([&] { calls.emplace_back("closed"); });
    Tap("claimBtn");
    // Nothing has been waited for since the tap, so the record is paid and "paid" is called before
    // a pearl flies. The other two callbacks come only after the popup of pearls has gone.
    EXPECT_EQ(Player().pearls, 110);
    EXPECT_THAT(calls, ElementsAre("paid"));
    EXPECT_EQ(MiddleOf("PearlsUI_Popup/txtPearls"), MiddleOf("Gameplay_Screen/txtPearls"));

    // The camera sails off meanwhile, and the pearls must still find the counter.
    Tween::Position(Camera::Main, {3, -20}, 1.4f);
    Tween::CameraSize(Camera::Main, 2.5f, 1.4f);
    Wait(0.5f);
    Shot("burst");
    std::vector<std::string> shown;
    Vec2 lastPearl;
    while (IsOpen("PearlsUI_Popup")) {
        if (const std::string text = TextOf("PearlsUI_Popup/txtPearls"); shown.empty() || shown.back() != text)
            shown.push_back(text);
        if (Find("flyingPearl"))
            lastPearl = MiddleOf("flyingPearl");
        Wait();
    }
    // Ten pearls arrive in four steps of 2.5 and the label drops the fraction: 102.5 shows as 102
    // and 107.5 as 107. The loop looks at every frame and keeps a text only when it differs from
    // the last.
    EXPECT_THAT(shown, ElementsAre("100", "102", "105", "107", "110"));
    EXPECT_LT(Distance(lastPearl, MiddleOf("Gameplay_Screen/pearlFrame/icon")), 20);
    EXPECT_THAT(calls, ElementsAre("paid", "closed", "success"));
    EXPECT_EQ(TextOf("Gameplay_Screen/txtPearls"), "110");
}

TEST_F(Rewards, AnInterstitialFollowsOnlyAPlainClaim) {
    Offer(30);
    Moves::ClaimReward(*this, Moves::Claim::Doubled);
    Wait(5);
    // Doubled, 30 pays 60 on top of the 100. The player has already watched an ad, so no
    // interstitial may follow, while the plain claim afterwards brings one.
    EXPECT_EQ(Player().pearls, 160);
    EXPECT_THAT(Analytics(), Not(HasSubstr("Claim_")));

    Offer(30);
    Moves::ClaimReward(*this);
    EXPECT_EQ(Player().pearls, 190);
    EXPECT_THAT(Analytics(), HasSubstr("Claim_Inter"));
    EXPECT_THAT(Analytics(), HasSubstr("Claim_Check_Inter"));
}

TEST_F(Rewards, AnAdClosedEarlyLeavesTheRewardOnOffer) {
    Offer(30);
    Tap("claimX2Btn");
    Wait(0.5f);
    ASSERT_TRUE(Moves::CloseAd(*this));
    Wait(3);
    EXPECT_EQ(Player().pearls, 100);
    Moves::ClaimReward(*this, Moves::Claim::Doubled);
    EXPECT_EQ(Player().pearls, 160);
}

TEST_F(Rewards, APlainClaimDuringTheRequestForAnAdIsTheOnlyPayment) {
    Offer(30);
    Tap("claimX2Btn");
    // The house ads appear at once, so this stands in for the tap that a slower ad would let through.
    Get("claimBtn").Get<Button>().onClick.Raise();
    // The ad is watched to the end although the plain claim has already paid. The balance must
    // stay at 100 + 30, with neither the doubled sum nor a second payment added.
    Moves::WatchRewardedAd(*this);
    Wait(3);
    EXPECT_EQ(Player().pearls, 130);
}

TEST_F(Rewards, AClaimClosesItsOwnPopup) {
    Offer(30);
    Tap("claimBtn");
    // The second offer opens while the pearls of the first are still flying. When the first claim
    // then finishes, it must close its own popup and not whichever is on top.
    const ClaimReward_Popup& second = Offer(5);
    WaitUntil([&] { return !IsOpen("PearlsUI_Popup"); });
    EXPECT_EQ(UIManager::Instance()->GetTopBlockingPopup().Get(), &second);
    Wait(0.6f);
    Moves::CloseAd(*this);
    Moves::ClaimReward(*this);
    EXPECT_EQ(Player().pearls, 135);
    EXPECT_THAT(Popups(), ElementsAre("Main_Popup"));
}

TEST_F(Rewards, AnItemRewardClosesAtATapAnywhere) {
    UIManager::Instance()->ShowPopup<Reward_Popup>(true)->Setup(Sprite::Load("equipment/knife_4"));
    Wait(1);
    Shot("item");
    Press({200, 900});
    Release();
    EXPECT_FALSE(IsOpen("Reward_Popup"));
}

} // namespace
