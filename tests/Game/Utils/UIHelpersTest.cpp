/*
 * Checks panel animations and the components that fit layouts to the screen. Animations are
 * started, advanced with Run, and compared at the start, on the way or at the end; they must move
 * although game time is held, so they cannot depend on it. The fitting tests place components on
 * new objects, run frames or force an update, and compare the resulting scale, size, position or
 * anchors.
 */
#include "Game/ServicesTest.h"
#include "Game/Utils/UI/AspectScaler.h"
#include "Game/Utils/UI/BackgroundScaler.h"
#include "Game/Utils/UI/SafeArea.h"
#include "Game/Utils/UI/UIAnimationHelper.h"
#include "Game/Utils/UI/UIAspectRatioAdjuster.h"
#include "Game/Utils/UI/UIAspectRatioY.h"
#include "Game/Utils/UI/UIFillScreenScaler.h"

using namespace UIAnimationHelper;

namespace {

// They all run with game time frozen.
class PanelAnimations : public ServicesTest {
protected:
    PanelAnimations() { freeze.Hold(); }

    TimeFreeze freeze;
    Object& panel = NewRect();
    CanvasGroup& group = panel.Add<CanvasGroup>();
};

TEST_F(PanelAnimations, AShowInterruptsAHideWhichThenNeverEnds) {
    ZoomOut(panel, 0.3f, Ease::InBack, [] { ADD_FAILURE(); });
    SwingOut(panel, group, 30, 0.3f, [] { ADD_FAILURE(); });
    Run(0.2f);
    bool shown = false;
    // The hide has 0.1 s left when this starts. The 0.5 s run below would let it finish, so its
    // failing callbacks show whether it was really cancelled.
    ZoomIn(panel, 0.4f, Ease::OutBack, [&] { shown = true; });
    FadeIn(group, 0.3f, Ease::OutQuad);
    // The show sets its starting scale at once, before a frame has run, so nothing of the
    // interrupted hide remains visible.
    EXPECT_EQ(panel.Scale(), Vec2(0.7f));
    Run(0.5f);
    EXPECT_TRUE(shown && panel.IsActive());
    EXPECT_EQ(panel.Scale(), Vec2(1));
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(PanelAnimations, SlidesRunBetweenTheRestingPlaceAndJustBeyondAnEdge) {
    const Vec2 rest{20, 30};
    for (const auto& [direction, beyond] : {std::pair{SlideDirection::FromLeft, Vec2{-1270, 30}},
                                            {SlideDirection::FromRight, {1270, 30}},
                                            {SlideDirection::FromTop, {20, 750}},
                                            {SlideDirection::FromBottom, {20, -750}}}) {
        // The position is set anew in each round, because SlideIn takes the current one as the
        // resting place and the previous SlideOut left the panel beyond an edge. Only the axis of
        // movement changes: from the left, (20, 30) starts at (-1270, 30).
        SlideIn(panel.SetAnchoredPosition(rest), direction, 0.5f, Ease::OutBack);
        EXPECT_EQ(panel.AnchoredPosition(), beyond);
        Run(0.6f);
        EXPECT_TRUE(panel.IsActive());
        EXPECT_EQ(panel.AnchoredPosition(), rest);

        bool inactiveAtCallback = false;
        // The panel must already be inactive when the callback runs, so the callback can rely on
        // that.
        SlideOut(panel, direction, 0.4f, Ease::InBack, [&] { inactiveAtCallback = !panel.IsActive(); });
        Run(0.5f);
        EXPECT_TRUE(inactiveAtCallback);
        EXPECT_EQ(panel.AnchoredPosition(), beyond);
    }
}

TEST_F(PanelAnimations, ASwingOutFadesButLeavesTheGroupReadyForTheNextShow) {
    SwingOut(panel, group, 30, 0.4f);
    Run(0.2f);
    // Halfway through, the fade is at 1 - 0.5² = 0.75; a linear one would be at 0.5.
    EXPECT_NEAR(group.alpha, 0.75f, 0.05f);
    Run(0.3f);
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(group.alpha, 1);

    // SwingIn is not given the group, so it could not undo a faded alpha; the hide has to restore
    // it.
    SwingIn(panel, 60, 1.2f);
    EXPECT_EQ(panel.Rotation(), 60);
    Run(1.3f);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_NEAR(panel.Rotation(), 0, 1e-3f);
}

using ScreenFit = ServicesTest;

TEST_F(ScreenFit, ChangesLayoutsOnlyOnSquarerScreens) {
    struct Case {
        Vec2 screen;
        float scaled, adjusted, y;
    };
    // The width-to-height ratios are 1.33, 1.6 and 1.78. Only the first changes the scales, while
    // the first two lower the layout by 200.
    for (const Case& c : {Case{{2048, 1536}, 0.8f, 0.9f, -200}, {{1920, 1200}, 1, 1, -200}, {{1920, 1080}, 1, 1, 0}}) {
        settings.screen.size = c.screen;
        Launch();
        const Object& scaled = NewRect().Add<AspectScaler>().Host();
        const Object& adjusted = NewRect().Add<UIAspectRatioAdjuster>().Host();
        const Object& lowered = NewRect().Add<UIAspectRatioY>().Host();
        RunFrames(2);
        EXPECT_EQ(scaled.Scale(), Vec2(c.scaled)) << c.screen.y;
        EXPECT_EQ(adjusted.Scale(), Vec2(c.adjusted)) << c.screen.y;
        EXPECT_EQ(lowered.AnchoredPosition().y, c.y) << c.screen.y;
    }
}

TEST_F(ScreenFit, CoversTheParentOrTheView) {
    const Object& filler = NewRect({1000, 2000}).AddChild("filler").Add<UIFillScreenScaler>().Host();
    // The filler keeps a ratio of 9 to 16 and grows until the parent is covered: 2000 × 9 / 16 =
    // 1125, wider than the parent's 1000.
    EXPECT_LT(Distance(filler.Size(), {1125, 2000}), 0.01f);

    using Mode = BackgroundScaler::ScaleMode;
    const Vec2 view = Camera::Main->View().Size();
    auto& square = Spawn<SpriteRenderer>(Sprite::Load("ui/glow"));
    auto& scaler = square.Host().Add<BackgroundScaler>();
    // For a square sprite in a wide view, Fill takes the longer side and Fit the shorter; Stretch
    // gives up the proportions.
    for (const auto& [mode, size] :
         {std::pair{Mode::Fill, Vec2(view.x)}, {Mode::Fit, Vec2(view.y)}, {Mode::Stretch, view}}) {
        scaler.scaleMode = mode;
        scaler.ForceUpdateScale();
        EXPECT_LT(Distance(square.WorldBounds().Size(), size), 0.01f);
    }
}

TEST_F(ScreenFit, FollowsTheSafeArea) {
    const Object& safe = NewRect().Stretch().Add<SafeArea>().Host();
    runtime->SetScreen({.safeArea = Rect{{240, 0}, {1920, 810}}});
    RunFrames();
    // Screen pixels run down from the top and anchors up from the bottom: 240 / 1920 = 0.125 on
    // the left, and 1 - 810 / 1080 = 0.25 at the bottom.
    EXPECT_EQ(safe.Anchors(), (Rect{{0.125f, 0.25f}, {1, 1}}));
}

} // namespace
