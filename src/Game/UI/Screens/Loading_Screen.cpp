/*
 * Animates the loading view and decides when loading is over. RunLoading takes one of two paths:
 * the first loading waits for an ad or a timer, later ones for a timer alone. Either way
 * FinishLoading lets one caller through, fills the bar and then hands over. The hand-over runs the
 * caller's callback first and then starts the tutorial or brings in the boat.
 */
#include "Game/UI/Screens/Loading_Screen.h"

#include "Game/Gameplay/CoreLoop/BoatController.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/Gameplay/Tutorial/TutorialManager.h"
#include "Game/Utils/Data/DataManager.h"
#include "TessalySDK/Manager/AppOpenAdManager.h"

void Loading_Screen::OnFirstFrame() {
    // Passed as a function, so the player's status is read when the ad is considered and not fixed
    // now.
    if (AppOpenAdManager::Instance)
        AppOpenAdManager::Instance->canShowResumeAdCondition = [] { return !Player().isNewPlayer; };
}

void Loading_Screen::Show() {
    ResetUI();
    BaseUIView::Show();
    StartLogoAnimation();
    StartTextAnimation();
}

void Loading_Screen::Hide() {
    // The listener and the timer go first, so that neither can finish a loading whose view is
    // already hidden.
    if (AppOpenAdManager::Instance)
        AppOpenAdManager::Instance->onRequestHideLoading.Remove(*this);
    _timeoutTween.Stop();
    StopAllAnimations();
    BaseUIView::Hide();
}

void Loading_Screen::SaveInitialState() {
    // Taken once the layout has set the scale, so that ResetUI can undo whatever the logo's loop
    // left behind.
    _logoInitialScale = _logoImage->Host().Scale();
}

void Loading_Screen::ResetUI() {
    _logoImage->Host().SetScale(_logoInitialScale);
    _loadingBarFill->fill = 0;
    _loadingText->SetText(_baseText);
}

void Loading_Screen::StartLogoAnimation() {
    _logoTween.Stop();
    _logoTween = Tween::Scale(_logoImage, _logoInitialScale * _logoScaleFactor, _logoLoopDuration, Ease::InOutSine)
                     .Loop(Cycle::Yoyo);
}

void Loading_Screen::StartTextAnimation() {
    _textTween.Stop();
    // The value runs from 0 to 4 in 1.6 and is cut to a whole number, so 0, 1, 2 and 3 dots stand
    // for 0.4 each: 2.7 gives two. The cap at 3 catches the end value 4.
    _textTween =
        Tween::Value(_loadingText, 0, 4, 1.6f, Ease::Linear, [this](float dots) {
            _loadingText->SetText(_baseText + std::string(static_cast<std::size_t>(std::min(dots, 3.0f)), '.'));
        }).Loop(Cycle::Restart);
}

void Loading_Screen::StopAllAnimations() {
    _logoTween.Stop();
    _barTween.Stop();
    _textTween.Stop();
    ResetUI();
}

Tween Loading_Screen::FillBar(float to, float duration) {
    _barTween.Stop();
    // Starts from the current fill, so a new target carries on from where the last tween stopped,
    // as from 0.7 to 1.
    _barTween = Tween::Value(_loadingBarFill, _loadingBarFill->fill, to, duration, Ease::OutQuad,
                             [this](float fill) { _loadingBarFill->fill = fill; });
    return _barTween;
}

void Loading_Screen::RunLoading(Action onComplete) {
    _onLoadComplete = std::move(onComplete);
    _isCompleted = false;
    _loadingBarFill->fill = 0;
    if (IsLoadingFirstTime())
        HandleFirstTimeLoading();
    else
        HandleNormalLoading();
}

void Loading_Screen::HandleFirstTimeLoading() {
    if (AppOpenAdManager::Instance) {
        AppOpenAdManager::Instance->BeginLoading();
        AppOpenAdManager::Instance->onRequestHideLoading.Add(*this, &Loading_Screen::OnAdShown);
    }
    // The end is not known yet, so the bar waits at 0.7 until the ad or the timer calls
    // FinishLoading.
    FillBar(0.7f, 2);
    _timeoutTween = Tween::Delay(*this, _firstTimeDuration, [this] {
        // The ad does not stop this timer, so it can still fire after loading has finished.
        if (_isCompleted)
            return;
        Log::Info("===> [Loading]: Timeout reached (12s). Finishing...");
        FinishLoading();
    });
}

void Loading_Screen::HandleNormalLoading() {
    FillBar(1, _normalDuration);
    _timeoutTween = Tween::Delay(*this, _normalDuration, [this] { FinishLoading(); });
}

void Loading_Screen::OnAdShown() {
    Log::Info("===> [Loading]: AOA Shown. Finishing loading UI immediately.");
    FinishLoading();
}

void Loading_Screen::FinishLoading() {
    if (std::exchange(_isCompleted, true))
        return;
    // Has to come before s_hasLoaded is set below, because IsLoadingFirstTime reads that flag and
    // would then be false.
    if (IsLoadingFirstTime() && AppOpenAdManager::Instance) {
        AppOpenAdManager::Instance->EndLoading();
        AppOpenAdManager::Instance->onRequestHideLoading.Remove(*this);
    }
    *s_hasLoaded = true;
    FillBar(1, 0.3f).OnComplete(*this, [this] { HandOver(); });
}

void Loading_Screen::HandOver() {
    // UIManager's callback shows the next screen, which hides this one. The steps below therefore
    // run on an already hidden view.
    if (_onLoadComplete)
        _onLoadComplete();

    const Ref<GameplayManager> gameplay = GameplayManager::Instance;
    if (Player().isNewPlayer) {
        Player().ResetData();
        gameplay->NotifyDataChanged();
        TutorialManager::Instance->PlayScenario("Scenario_Fishing");
    } else {
        BoatController::Instance->MoveToGameplayPosition();
        // Tied to the gameplay manager and not to this screen, which has been put away by now.
        Tween::Delay(gameplay, 1.5f, [gameplay] { gameplay->SpawnNextCustomer(); });
    }
}
