/*
 * Runs each effect on a rectangle of its own and reads back its position, scale, rotation and
 * alpha at chosen moments. Game time is frozen in one test to separate the effects that follow it
 * from those that do not.
 */
#include "Game/ServicesTest.h"
#include "Game/UI/Anim/ArrowFloating.h"
#include "Game/UI/Anim/BlinkEffect.h"
#include "Game/UI/Anim/CloudAnim.h"
#include "Game/UI/Anim/FeedbackTextEffect.h"
#include "Game/UI/Anim/NotiSwing.h"
#include "Game/UI/Anim/RotateAndPulseEffect.h"

namespace {

using Effects = ServicesTest;

TEST_F(Effects, OnlyArrowsAndTwinklesMoveWhileGameTimeIsFrozen) {
    TimeFreeze freeze;
    freeze.Hold();
    const Object& arrow = NewRect().Add<ArrowFloating>().Host();
    const Object& twinkle = NewRect().Add<BlinkEffect>().Host();
    const Object& badge = NewRect().Add<NotiSwing>().Host();
    const Object& light = NewRect().Add<RotateAndPulseEffect>().Host();
    Run(0.8f);
    EXPECT_NEAR(arrow.AnchoredPosition().y, 15, 0.1f);
    EXPECT_GT(twinkle.Scale().x, 0.1f);
    // Exactly the starting pose: frozen time must not move the badge at all.
    EXPECT_EQ(badge.Rotation(), -15);
    EXPECT_EQ(light.Rotation(), 0);

    freeze.Release();
    Run(0.5f);
    EXPECT_NEAR(badge.Rotation(), 15, 0.2f);
    // Half a second gives a quarter turn, or 180 degrees a second. The tolerance of 4 allows for
    // about one frame's turn.
    EXPECT_NEAR(light.Rotation(), -90, 4);
    Run(1.3f);
    EXPECT_NEAR(badge.Rotation(), 15, 0.2f);
}

TEST_F(Effects, PutTheirObjectBackWhenDeactivated) {
    // Values other than 0 and 1 show that the effects restore what they found, not defaults.
    Object& rect = NewRect().SetAnchoredY(40).SetScale(2);
    rect.Add<ArrowFloating>();
    rect.Add<RotateAndPulseEffect>();
    Run(0.5f);
    rect.SetActive(false);
    // More time passes to show that neither effect goes on moving the inactive object.
    Run(0.5f);
    EXPECT_EQ(rect.AnchoredPosition().y, 40);
    EXPECT_EQ(rect.Scale(), Vec2(2));
    EXPECT_EQ(rect.Rotation(), 0);
}

TEST_F(Effects, ACloudCrossesItsRestingPlaceAndJumpsBackUnseen) {
    Object& cloud = NewRect().SetAnchoredX(100).Add<CloudAnim>(CloudAnim::MoveDirection::Left).Host();
    const auto& group = cloud.Get<CanvasGroup>();
    int passes = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        const float before = cloud.AnchoredPosition().x;
        RunFrames();
        const float x = cloud.AnchoredPosition().x;
        // The cloud drifts left, so x can grow only when it jumps back, 200 to the right of its
        // resting place at 100.
        if (x > before) {
            ++passes;
            EXPECT_NEAR(x, 300, 1);
            EXPECT_LT(group.alpha, 0.05f);
        } else if (passes > 0 && x > -75 && x < 230) {
            ASSERT_FLOAT_EQ(group.alpha, 0.9f);
        } else if (x < -99) {
            EXPECT_LT(group.alpha, 0.06f);
        }
    }
    EXPECT_GE(passes, 3);
}

TEST_F(Effects, AFeedbackPictureRisesFadesAndGoes) {
    Object& rect = NewRect().SetActive(false);
    // The object starts inactive, so playing must also switch it on.
    rect.Add<FeedbackTextEffect>().PlayAnim(Sprite::Load("ui/star"), {0, 0});
    Run(0.8f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 100, 0.5f);
    EXPECT_NEAR(rect.Scale().x, 0.55f, 0.02f);
    Run(0.25f);
    // After 1.05 seconds it is nearly faded but still active. It goes within the next tenth.
    EXPECT_TRUE(rect.IsActive());
    EXPECT_LT(rect.Get<CanvasGroup>().alpha, 0.1f);
    Run(0.1f);
    EXPECT_FALSE(rect.IsActive());
}

} // namespace
