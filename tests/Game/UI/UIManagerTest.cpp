/*
 * Checks how the UI manager stacks, reuses and replaces views, using small views made for these
 * tests. The tests open and close them through the manager, then compare a text picture of the
 * popup stack, the blocking counts it announced and the button found under a touch. Some run with
 * game time frozen, since the views must still open, close and show their late button then.
 */
#include "Game/UI/UIManager.h"

#include "Game/ServicesTest.h"
#include "Game/UI/Buttons/LateCloseButton.h"
#include "Game/UI/PanelPopup.h"
#include "Game/UI/Skin.h"

using testing::ElementsAre;

namespace {

class Overlay : public BaseUIView {
public:
    Ref<Button> btnMenu;

private:
    void BuildLayout() override { btnMenu = Skin::IconButton(Host(), "btnMenu", "ui/button_plus", {}); }
};

class Dialog : public PanelPopup {
public:
    Ref<Button> btnOk;
    Ref<Button> btnClose;

private:
    void BuildLayout() override {
        Object& panel = BuildPanel("Dialog", {800, 600});
        btnOk = Skin::TextButton(panel, "btnOk", "OK", Skin::ButtonColor::Green, {});
        btnClose = Skin::CloseButton(panel, "btnClose");
    }
};

// Has the layout of Dialog but a type of its own, so the manager must tell the two apart by type.
class Question : public Dialog {};
class Deck : public BaseUIView {};
class Splash : public BaseUIView {};

class Views : public ServicesTest {
protected:
    Views() {
        Scene::Root().Build("views", [](Object& root) {
            BuildUI(root, {.screens = {BaseUIView::TemplateOf<Splash>()},
                           .pooledScreens = {BaseUIView::TemplateOf<Deck>()},
                           .popups = {BaseUIView::TemplateOf<Overlay>(), BaseUIView::TemplateOf<Dialog>(),
                                      BaseUIView::TemplateOf<Question>()}});
        });
        ui = UIManager::Instance();
        // Found by position: the blocker's canvas is on the first child beside the manager's
        // object.
        blocker = ui->Host().Parent()->Children().front()->Get<Canvas>();
        // Records each announced count, so a repeated or missing announcement shows up as well as
        // a wrong one.
        ui->OnBlockingPopupStackChanged.Add(ui, [this](int count) { counts.push_back(count); });
    }

    // The open popups from the bottom, and the blocker if it is on, each with its order.
    std::string Stack() const {
        std::string text;
        for (const Ref<BaseUIView>& popup : ui->OpenPopups())
            text += fmt::format("{} {}, ", popup->Host().Name(), popup->SortingOrder());
        return text + (blocker->IsLive() ? fmt::format("blocker {}", blocker->EffectiveSorting().order) : "free");
    }

    // The offset is in screen pixels from the middle. The result is null when nothing there takes
    // the touch.
    static PointerTarget* TouchedAt(Vec2 offsetFromMiddle = {}) {
        return PointerTarget::At(Screen::Size() / 2.0f + offsetFromMiddle);
    }

    Ref<UIManager> ui;
    Ref<Canvas> blocker;
    std::vector<int> counts;
};

TEST_F(Views, StackUpWithTheBlockerFollowingTheTopPopup) {
    ui->ShowPopup<Overlay>(false);
    EXPECT_EQ(Stack(), "Overlay 100, free");
    const Ref<Dialog> dialog = ui->ShowPopup<Dialog>(true);
    ui->ShowPopup<Overlay>(false);
    // A new popup gets 100 plus 10 for each one already open. The blocker sits one below the
    // Dialog at 110, and opening the unblocking Overlay leaves it there.
    EXPECT_EQ(Stack(), "Overlay 100, Dialog 110, Overlay 120, blocker 109");

    ui->ShowPopup<Question>(true);
    EXPECT_FALSE(ui->IsPopupOnTop<Dialog>());
    ui->HideTopPopup();
    // Hiding sets the blocker by the popup now on top. That Overlay does not block, so the blocker
    // goes off although the Dialog below is still a blocking popup.
    EXPECT_EQ(Stack(), "Overlay 100, Dialog 110, Overlay 120, free");
    EXPECT_EQ(ui->GetTopBlockingPopup().Get(), dialog.Get());

    ui->HidePopup<Overlay>();
    EXPECT_EQ(Stack(), "Overlay 100, Dialog 110, blocker 109");

    ui->ShowPopup<Question>(true);
    ui->HidePopup<Dialog>();
    // No Dialog is open any more, so this call must change nothing and announce no count.
    ui->HidePopup<Dialog>();
    ui->ShowPopup<Overlay>(false);
    // Two popups were open when the last Overlay came, so it gets 100 + 20, the same order as the
    // Question.
    EXPECT_EQ(Stack(), "Overlay 100, Question 120, Overlay 120, blocker 119");

    // Deck is registered as a pooled screen, not as a popup, so the result is empty and the stack
    // stays as it was.
    EXPECT_FALSE(ui->ShowPopup<Deck>(true));
    ui->ShowPopupAlone<Dialog>(true);
    EXPECT_EQ(Stack(), "Dialog 100, blocker 99");
    // The last two counts come from opening alone: the others close first, giving 0, and then the
    // Dialog blocks, giving 1.
    EXPECT_THAT(counts, ElementsAre(1, 2, 1, 2, 1, 0, 1));
}

TEST_F(Views, CloseOneParticularCopyOnceAndReuseIt) {
    const Ref<Dialog> lower = ui->ShowPopup<Dialog>(true);
    const Ref<Dialog> upper = ui->ShowPopup<Dialog>(true);
    ui->HidePopup(*lower);
    // The second call finds the copy closed. Were it counted again, the blocking count would drop
    // to 0.
    ui->HidePopup(*lower);
    EXPECT_THAT(ui->OpenPopups(), ElementsAre(Ref<BaseUIView>(upper)));
    EXPECT_EQ(ui->CurrentBlockingPopupCount(), 1);

    // The closed copy is used again first. Once it is open, the next call has to supply another.
    EXPECT_EQ(ui->ShowPopup<Dialog>(true), lower);
    EXPECT_NE(ui->ShowPopup<Dialog>(true), lower);
}

TEST_F(Views, TakeTouchesOnlyWhileOpenAlsoWithGameTimeFrozen) {
    TimeFreeze freeze;
    freeze.Hold();
    const Ref<Overlay> overlay = ui->ShowPopup<Overlay>(false);
    overlay->btnMenu->Host().SetAnchoredX(-700);
    // A point inside the menu button, 42 to the right of its middle, clear of the Dialog's OK
    // button.
    const Vec2 menuEdge{-700 + 42, 0};
    const Ref<Dialog> dialog = ui->ShowPopup<Dialog>(true);
    Run(0.5f);
    EXPECT_EQ(TouchedAt(), dialog->btnOk.Get());
    EXPECT_EQ(TouchedAt(menuEdge), nullptr);

    ui->HidePopup<Dialog>();
    Run(0.1f);
    // Still fading out, yet it no longer takes touches and the button below is free again.
    EXPECT_TRUE(dialog->IsLive());
    EXPECT_EQ(TouchedAt(), nullptr);
    EXPECT_EQ(TouchedAt(menuEdge), overlay->btnMenu.Get());

    // Opened again in the middle of closing: the old closing must not hide it later or leave it
    // half faded.
    ui->ShowPopup<Dialog>(true);
    Run(1);
    EXPECT_EQ(TouchedAt(), dialog->btnOk.Get());
    EXPECT_EQ(dialog->Host().Get<CanvasGroup>().alpha, 1);

    ui->HidePopup<Dialog>();
    Run(0.35f);
    EXPECT_FALSE(dialog->IsLive());
}

TEST_F(Views, ReplaceTheScreenPoolingOrDestroyingTheOldOne) {
    const Ref<Deck> deck = ui->ShowPooledScreen<Deck>();
    // Deck is known only as a pooled screen, so this fails and leaves the current screen in place.
    EXPECT_FALSE(ui->ShowScreen<Deck>());
    EXPECT_EQ(ui->GetCurrentScreen<Deck>(), deck);

    const Ref<Splash> splash = ui->ShowScreen<Splash>();
    EXPECT_FALSE(deck->IsLive());
    // The screen being replaced holds order 2, and returns to 1 when it is shown again.
    EXPECT_EQ(deck->SortingOrder(), 2);

    EXPECT_EQ(ui->ShowPooledScreen<Deck>(), deck);
    EXPECT_EQ(deck->SortingOrder(), 1);
    RunFrames();
    // Splash is not pooled, so it is destroyed and its reference turns empty after the frame.
    EXPECT_FALSE(splash);
}

TEST_F(Views, GetTheirLateCloseButtonAFullWaitAfterTheLatestOpening) {
    TimeFreeze freeze;
    freeze.Hold();
    const Ref<Button> button = ui->ShowPopup<Dialog>(true)->btnClose;
    ShowCloseButtonLate(button, 3);
    Run(2);
    ShowCloseButtonLate(button, 3);
    // 4.9 seconds after the first call but 2.9 after the second. The first wait would have ended
    // by now, so it must have been dropped.
    Run(2.9f);
    EXPECT_FALSE(button->IsLive());
    Run(0.6f);
    EXPECT_TRUE(button->IsClickable());
    EXPECT_EQ(button->Host().Scale(), Vec2(1));
}

} // namespace
