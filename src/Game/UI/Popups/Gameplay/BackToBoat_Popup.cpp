/*
 * Shows a question and passes one answer back through a callback. Show plays the entrance and
 * clears the previous answer, Setup supplies the text and callbacks, and a tap on either button
 * goes through Answer, which hides the popup before it calls back. Going back may also lead to an
 * interstitial ad.
 */
#include "Game/UI/Popups/Gameplay/BackToBoat_Popup.h"

#include "Game/Gameplay/AdPolicy.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"

void BackToBoat_Popup::OnCreate() {
    _btnBack->onClick.Add(*this, &BackToBoat_Popup::OnBackClicked);
    _btnStay->onClick.Add(*this, &BackToBoat_Popup::OnStayClicked);
}

// Replaces the text, the Stay button's visibility and both callbacks, so nothing from an earlier
// question remains.
void BackToBoat_Popup::Setup(std::string_view message, bool allowStay, DataBucket::CookingBackType backType,
                             Action onBack, Action onStay) {
    _txtMainMessage->SetText(message);
    _btnStay->SetActive(allowStay);
    _currentBackType = backType;
    _onConfirmBack = std::move(onBack);
    _onConfirmStay = std::move(onStay);
}

void BackToBoat_Popup::Show() {
    BaseUIView::Show();
    StopAnimation();
    // Without this reset, a popup opened a second time would ignore both buttons.
    _isAnswered = false;
    _canvasGroup->alpha = 0;
    _popupContent->SetAnchoredPosition({0, _flyDistance});
    Tween::Alpha(_canvasGroup, 1, _animDuration);
    Tween::AnchoredY(_popupContent, 0, _animDuration, Ease::OutBack);
}

// The base Hide waits for the end of the slide, so the popup stays visible while it moves out.
// Both tweens take the same time.
void BackToBoat_Popup::Hide() {
    StopAnimation();
    Tween::Alpha(_canvasGroup, 0, HideDuration());
    Tween::AnchoredY(_popupContent, _flyDistance, HideDuration(), Ease::InBack).OnComplete(*this, [this] {
        BaseUIView::Hide();
    });
}

void BackToBoat_Popup::StopAnimation() {
    Tween::StopAll(_canvasGroup);
    Tween::StopAll(_popupContent);
}

void BackToBoat_Popup::OnBackClicked() {
    if (_isAnswered)
        return;
    DataBucket::LogCooking_Back(_currentBackType);
    Answer(_onConfirmBack);
    if (!AdPolicy::AdsAllowed())
        return;
    // Lets the popup finish leaving before the ad's own delay counts: 0.8 * 0.4 gives 0.32
    // seconds, plus INTERSTITIAL_DELAY. New players wait this long once, others twice.
    const float pause = HideDuration() + AdPolicy::INTERSTITIAL_DELAY;
    AdPolicy::InterstitialAfter(*this, Player().isNewPlayer ? pause : 2 * pause,
                                [this] { DataBucket::LogCooking_BackCheckInt(_currentBackType); });
}

void BackToBoat_Popup::OnStayClicked() {
    if (!_isAnswered)
        Answer(_onConfirmStay);
}

// Marks the question answered first, because the buttons stay on screen during the exit animation.
// The callback is moved out before it is called, so it cannot run twice and may set up a new
// question itself. An empty one is skipped.
void BackToBoat_Popup::Answer(Action& answer) {
    _isAnswered = true;
    SoundController::PlaySound(SoundType::Button_OnClick);
    UIManager::Instance()->HidePopup(*this);
    if (const Action callback = std::exchange(answer, {}))
        callback();
}
