/*
 * Asks the player once whether ads may be shown and stores the answer. The form covers the screen
 * and catches touches until a button is pressed; it then goes away, the answer is saved, and the
 * caller is told. With an answer stored, the caller is told at once and no form appears.
 */
#include "Platform/Services/LocalConsent.h"

#include "Platform/Services/Widgets.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view QUESTION = "May Pearl Galley show ads? Some of them earn you extra pearls, and none of "
                                      "them sends anything about you off this device. You can play either way.";

// `x` is the button's middle. At -210 and 210, buttons 350 wide leave a gap of 70 between them.
Button& AnswerButton(Object& panel, std::string name, std::string_view text, std::string_view picture, float x) {
    Object& button = Widgets::Picture(panel, std::move(name), picture, {x, -210}, {350, 120}).Host();
    Widgets::Title(button, "caption", text, {0, 9}, {290, 80}, 52);
    return button.Add<Button>();
}

void BuildForm(Object& form, const std::function<void(bool accepted)>& onAnswer) {
    Widgets::MakeCanvas(form, Widgets::Level::Form);
    Widgets::Backdrop(form, Widgets::DEEP_SEA.WithAlpha(0.8f));
    Object& panel = Widgets::Panel(form, "Welcome aboard!", {0, -10}, {1140, 680});
    Widgets::Picture(panel, "mascot", "ui/mascot", {-320, 55}, {342, 323});
    TextStyle& question = Widgets::Text(panel, "question", QUESTION, {185, 60}, {620, 350}, 44).style;
    question.wrap = true;
    question.align = TextAlign::Left;

    // Copies `onAnswer`, because the click comes long after BuildForm has returned and its
    // parameter is gone.
    const auto answer = [&form, onAnswer](bool accepted) {
        form.SetActive(false).Destroy();
        onAnswer(accepted);
    };
    AnswerButton(panel, "btnDecline", "No, thanks", "ui/button_blue", -210).onClick.Add(form, [answer] {
        answer(false);
    });
    AnswerButton(panel, "btnAccept", "Allow ads", "ui/button_green", 210).onClick.Add(form, [answer] { answer(true); });
    Tween::Scale(panel.SetScale(0.8f), 1.0f, 0.3f, Ease::OutBack).RealTime();
}

} // namespace

void LocalConsent::ShowFormIfRequired(Callback done) {
    // A refusal is stored as 0, which differs from -1, so a player who declined is not asked
    // again.
    if (Preferences::GetInt(ANSWER_KEY, UNANSWERED) != UNANSWERED) {
        done({});
        return;
    }
    Scene::Root().Build("ConsentForm", [&](Object& form) {
        BuildForm(form, [done](bool accepted) {
            // Stored before `done`, so that CanRequestAds already gives the new answer when the
            // caller asks.
            Preferences::SetInt(ANSWER_KEY, accepted ? 1 : 0);
            Preferences::Save();
            done({});
        });
    });
}

bool LocalConsent::CanRequestAds() {
    return Preferences::GetInt(ANSWER_KEY) == 1;
}

} // namespace Platform
