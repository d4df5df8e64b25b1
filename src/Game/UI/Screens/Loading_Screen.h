#pragma once

#include "Game/UI/BaseUIView.h"
#include "Game/Utils/Prelude.h"

#include <string>

// The logo and a progress bar over the open sea, while the boat sails in and the launch ad has its chance. It then
// hands the game over: to the tutorial for a new player, to the deck for a returning one.
class Loading_Screen : public BaseUIView {
public:
    // True until the first loading of the run has finished.
    static bool IsLoadingFirstTime() { return !*s_hasLoaded; }

    void Show() override;
    void Hide() override;

    void RunLoading(Action onComplete);

private:
    void BuildLayout() override;
    void OnCreate() override { SaveInitialState(); }
    void OnFirstFrame() override;

    void SaveInitialState();
    void ResetUI();
    void StartLogoAnimation();
    void StartTextAnimation();
    void StopAllAnimations();
    Tween FillBar(float to, float duration);

    void HandleFirstTimeLoading();
    void HandleNormalLoading();
    void OnAdShown();
    void FinishLoading();
    void HandOver();

    static inline PerRun<bool> s_hasLoaded;

    float _firstTimeDuration = 5;
    float _normalDuration = 2;
    Ref<Image> _logoImage;
    float _logoScaleFactor = 1.1f;
    float _logoLoopDuration = 0.8f;
    Ref<Image> _loadingBarFill;
    Ref<Label> _loadingText;
    std::string _baseText = "Loading";

    Vec2 _logoInitialScale{1, 1};
    Tween _logoTween;
    Tween _barTween;
    Tween _textTween;
    Tween _timeoutTween;
    Action _onLoadComplete;
    bool _isCompleted = false;
};
