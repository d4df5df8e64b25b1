#pragma once

#include "Game/UI/Popups/Gameplay/BaseCookingPopup.h"

#include <vector>

// The cleaning game's popup: it feeds fish from a conveyor to the board, counts their scales, and works out how much
// meat each has left.
class ScaleCleaning_Popup : public BaseCookingPopup {
public:
    // Its layers lie over the whole cooking scene.
    ScaleCleaning_Popup() : BaseCookingPopup(10) {}

    void SetBackButtonVisible(bool visible);
    void ShowTutorialVisuals();
    void HideTutorialVisuals();
    void ShowStartButton(Action onStartClicked);
    void HideStartButton();
    // The next fish to be finished yields this much, however it was cleaned.
    void SetTutorialOverrideMeat(int amount) { _tutorialOverrideMeat = amount; }

private:
    void BuildLayout() override;
    void BuildTray(Object& layer);
    void BuildTutorial(Object& layer);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnStartScaling(const OnStartScalingEvent& event);
    void OnScaleProcessed(const OnScaleProcessedEvent& event);
    void OnBackClicked();

    void RebuildTray();
    void FlyToBoard(const Image& icon);
    void StepBelt(float iconWidth);
    float ShareOf(int scales) const;
    void UpdateBars();
    void LogMilestones();
    void Finish();
    void PlayShine(SpriteRenderer& body) const;

    Ref<Image> _barSuccess;
    Ref<Image> _barFail;
    Material _scaleMaterial{Material::Effect::Shine};
    float _oneLoopDuration = 1;
    Ref<ParticleEmitter> _scaleFinishPS;
    Ref<LayoutGroup> _trayContainer;
    Template<Image> _trayItemPrefab;
    Ref<Image> _flyingFishDummy;
    Ref<TiledImage> _conveyorBeltBG;
    float _slideDuration = 0.5f;
    float _conveyorUVSpeed = 0.3f;
    float _flyDuration = 0.6f;
    Ref<Button> _btnStartTutorial;
    Ref<Image> _tutTextImage;
    Ref<Image> _tutFilledArrowImage;

    int _tutorialOverrideMeat = -1;
    int _totalScales = 0;
    int _successCount = 0;
    int _failCount = 0;
    int _meatAmountBase = 0;
    int _lastLoggedMilestone = 0;
    std::vector<Ref<Image>> _trayItems;
    Tween _flight;
};
