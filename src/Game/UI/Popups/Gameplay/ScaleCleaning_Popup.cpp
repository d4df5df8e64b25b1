/*
 * Turns scaling events into tray movement, progress bars and a meat amount. OnStartScaling resets
 * the counters and sends the front icon flying to the board, where the real fish is shown when the
 * flight ends. OnScaleProcessed counts each scale as a success or a failure, and once the counts
 * reach _totalScales, Finish plays the closing effects and publishes OnScalingFinishedEvent. The
 * tray is filled from the player's bag on enabling; after that it just loses its front icon for
 * each fish started.
 */
#include "Game/UI/Popups/Gameplay/ScaleCleaning_Popup.h"

#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Game/Utils/Motion.h"

#include <array>

namespace {

constexpr std::array MILESTONES{20, 40, 60, 80, 100};
constexpr float MAX_ICON_HEIGHT = 110;
constexpr int FLYING_FISH_ORDER = 999;

// Mirrored, so that it faces the same way as the fish on the board.
void ShowOnIcon(Image& icon, Sprite sprite) {
    icon.sprite = sprite;
    // Shrinks tall sprites but doesn't enlarge small ones: 200 by 220 becomes 100 by 110, while
    // one 80 high keeps its size.
    icon.Host().SetSize(sprite.Size() * std::min(1.0f, MAX_ICON_HEIGHT / sprite.Size().y)).SetScale({-1, 1});
}

void ShowSpeciesOnIcon(Image& icon, const std::string& fishId) {
    const Ref<GameplayManager> gameplay = GameplayManager::Instance;
    // A missing manager counts as a missing cache entry, and the picture is then loaded in the
    // background. If that load yields no fish, the icon stays as it was.
    if (const Sprite cached = gameplay ? gameplay->GetCachedFishSprite(fishId) : Sprite{}) {
        ShowOnIcon(icon, cached);
        return;
    }
    Assets::LoadAsync<FishData>(icon, fishId, [&icon](const FishData* fish) {
        if (fish)
            ShowOnIcon(icon, fish->fishVisual);
    });
}

} // namespace

void ScaleCleaning_Popup::OnCreate() {
    BaseCookingPopup::OnCreate();
    _btnBack->onClick.Add(*this, &ScaleCleaning_Popup::OnBackClicked);
}

void ScaleCleaning_Popup::OnEnable() {
    EventBus::Subscribe(*this, &ScaleCleaning_Popup::OnStartScaling);
    EventBus::Subscribe(*this, &ScaleCleaning_Popup::OnScaleProcessed);
    RebuildTray();
}

void ScaleCleaning_Popup::OnDisable() {
    EventBus::Unsubscribe(*this, &ScaleCleaning_Popup::OnStartScaling);
    EventBus::Unsubscribe(*this, &ScaleCleaning_Popup::OnScaleProcessed);
    // A flight that outlived this visit would uncover the next visit's fish.
    _flight.Stop();
}

void ScaleCleaning_Popup::RebuildTray() {
    // A flight stopped by OnDisable doesn't reach the step that hides the dummy, so it is hidden
    // here.
    _flyingFishDummy->SetActive(false);
    const std::vector<std::string>& bag = Player().fishInBag;
    // Icons are pooled: the pool grows to the size of the bag, and surplus icons are switched off
    // rather than destroyed. Active icons therefore sit at the front, which OnStartScaling relies
    // on.
    while (_trayItems.size() < bag.size())
        _trayItems.emplace_back(_trayItemPrefab.Instantiate(_trayContainer));
    for (std::size_t i = 0; i < _trayItems.size(); ++i) {
        _trayItems[i]->SetActive(i < bag.size());
        if (i < bag.size())
            ShowSpeciesOnIcon(*_trayItems[i], bag[i]);
    }
    _trayContainer->Rebuild();
}

void ScaleCleaning_Popup::OnStartScaling(const OnStartScalingEvent& event) {
    _totalScales = GameplayManager::Instance->GetTotalScalesCurrentFish();
    _meatAmountBase = event.fishData->meatAmount;
    _successCount = 0;
    _failCount = 0;
    _lastLoggedMilestone = 0;
    // Undoes the lock that Finish put on the button for the fish before.
    _btnBack->interactable = true;
    UpdateBars();

    // With no visible icon there is nothing to fly, so the fish appears on the board at once.
    if (_trayItems.empty() || !_trayItems.front()->Host().IsActive()) {
        GameplayManager::Instance->ShowCurrentCookingFish();
        return;
    }
    Image& icon = *_trayItems.front();
    // The flight copies the icon's size, scale, position and sprite, and the belt needs its width,
    // so both come before the icon is destroyed.
    FlyToBoard(icon);
    StepBelt(icon.Host().Size().x);
    icon.Host().SetActive(false).Destroy();
    // Keeps the next fish at the front for the next start.
    _trayItems.erase(_trayItems.begin());
}

void ScaleCleaning_Popup::FlyToBoard(const Image& icon) {
    Object& dummy = _flyingFishDummy->Host();
    dummy.SetActive(true).SetSize(icon.Host().Size()).SetScale(icon.Host().Scale()).SetPosition(icon.Host().Position());
    dummy.Get<Canvas>().order = FLYING_FISH_ORDER;
    _flyingFishDummy->sprite = icon.sprite;

    // Icons are mirrored with a scale of -1, so the sign is carried into the targets: 1.5 becomes
    // -1.5, and the fish doesn't turn over in flight.
    const float facing = Sign(dummy.Scale().x);
    _flight = Sequence(*this)
                  .Then(Tween::Position(dummy, {0, -0.2f}, _flyDuration))
                  .With(Tween::Scale(dummy, {1.5f * facing, 1.5f}, _flyDuration))
                  .With(Tween::Scale(dummy, {1.2f * facing, 1.8f}, 0.15f))
                  .Then(Tween::Scale(dummy, {1.7f * facing, 1.3f}, 0.15f))
                  .Then(Tween::Scale(dummy, 0, 0.25f))
                  .Call([this] {
                      _flyingFishDummy->SetActive(false);
                      SoundController::PlaySound(SoundType::Common_OnPop);
                      // The real fish appears once the dummy has shrunk to nothing, so the two
                      // aren't seen together.
                      GameplayManager::Instance->ShowCurrentCookingFish();
                  });
}

void ScaleCleaning_Popup::StepBelt(float iconWidth) {
    // Starting from the current scroll makes successive steps add up instead of jumping back.
    const float scroll = _conveyorBeltBG->scroll;
    Tween::Value(_conveyorBeltBG, scroll, scroll - _conveyorUVSpeed, _slideDuration, Ease::OutQuad,
                 [this](float value) { _conveyorBeltBG->scroll = value; });
    // The layout closes the gap at once; starting the row that much further back lets it ride the belt.
    _trayContainer->Host().SetAnchoredX(iconWidth + _trayContainer->spacing.x);
    // With an icon 100 wide and a spacing of 20, the row starts at 120 and slides to 0 in the same
    // time as the belt.
    Tween::AnchoredX(_trayContainer, 0, _slideDuration);
}

float ScaleCleaning_Popup::ShareOf(int scales) const {
    // Yields 0 while no total is known, instead of dividing by zero.
    return _totalScales > 0 ? static_cast<float>(scales) / static_cast<float>(_totalScales) : 0;
}

void ScaleCleaning_Popup::UpdateBars() {
    _barSuccess->fill = ShareOf(_successCount);
    // With 10 scales, 6 good and 2 failed, green fills to 0.6 and red to 0.8, leaving a red strip
    // of 0.2.
    _barFail->fill = ShareOf(_successCount + _failCount);
}

void ScaleCleaning_Popup::OnScaleProcessed(const OnScaleProcessedEvent& event) {
    ++(event.isSuccess ? _successCount : _failCount);
    UpdateBars();
    LogMilestones();
    if (_successCount + _failCount >= _totalScales)
        Finish();
}

// Logs each milestone once per fish, including those passed in one jump. With three scales, the
// first success gives 33 percent and logs 20, the second gives 66 and logs 40 and 60, the third
// logs 80 and 100. This relies on MILESTONES being in ascending order.
void ScaleCleaning_Popup::LogMilestones() {
    const int percent = static_cast<int>(ShareOf(_successCount) * 100);
    for (const int milestone : MILESTONES) {
        if (percent >= milestone && _lastLoggedMilestone < milestone) {
            DataBucket::LogCooking_Scale(milestone);
            _lastLoggedMilestone = milestone;
        }
    }
}

void ScaleCleaning_Popup::Finish() {
    // Grilling follows whatever the player does now, and must not open on top of the question about leaving.
    _btnBack->interactable = false;
    // Meat follows the share of good scales, rounded down: 7 of 10 with a base of 5 gives 3.5, so
    // 3. A fish with no good scales still gives 1.
    const int earned = std::max(1, static_cast<int>(ShareOf(_successCount) * static_cast<float>(_meatAmountBase)));
    // Reading the override also resets it to -1, so it applies to one fish.
    const int meatPotential = _tutorialOverrideMeat > 0 ? std::exchange(_tutorialOverrideMeat, -1) : earned;

    // A fish must be on the board here, and it has to last through the sequence below, which holds
    // it by reference.
    Object& fish = *GameplayManager::Instance->CurrentCookingFishObj();
    if (auto* body = fish.FindInChildren<SpriteRenderer>())
        PlayShine(*body);
    Sequence(*this)
        .Then(Motion::Squash(fish))
        .Call([this, &fish] {
            SoundController::PlaySound(SoundType::Common_Star);
            _scaleFinishPS->Host().SetPosition(fish.Position());
            _scaleFinishPS->Play();
        })
        .Then(Tween::Rotation(fish, -5, 0.5f, Ease::InOutSine))
        .Then(Tween::Rotation(fish, 5, 1, Ease::InOutSine))
        .Call([meatPotential] { EventBus::Publish(OnScalingFinishedEvent{meatPotential}); });
}

void ScaleCleaning_Popup::PlayShine(SpriteRenderer& body) const {
    const Material::PropertyId progressID = Material::Property("_Progress");
    const Material::PropertyId shineColorID = Material::Property("_ShineColor");
    // Full opacity is forced here because the second tween fades this same colour from 1 to 0.
    const Color shine = _scaleMaterial.GetColor(shineColorID).WithAlpha(1);
    body.material = _scaleMaterial;
    body.material.Set(progressID, 0);
    body.material.Set(shineColorID, shine);
    // The shine sweeps first and fades afterwards: with a loop of 1 second the whole effect takes
    // 1.5.
    Sequence(body)
        .Then(Tween::Value(body, 0, 2, _oneLoopDuration, Ease::OutQuad,
                           [&body, progressID](float progress) { body.material.Set(progressID, progress); }))
        .Then(Tween::Value(body, 1, 0, 0.5f, Ease::OutQuad, [&body, shineColorID, shine](float alpha) {
            body.material.Set(shineColorID, shine.WithAlpha(alpha));
        }));
}

void ScaleCleaning_Popup::OnBackClicked() {
    SoundController::PlaySound(SoundType::Button_OnClick);
    AskToLeave();
}

void ScaleCleaning_Popup::SetBackButtonVisible(bool visible) {
    _btnBack->SetActive(visible);
}

void ScaleCleaning_Popup::ShowTutorialVisuals() {
    // Ends the loops of an earlier call, so that showing the hint twice doesn't run two sets of
    // tweens.
    HideTutorialVisuals();
    _tutTextImage->Host().SetActive(true).SetScale(1);
    _tutTextImage->color.a = 0;
    // The pulse begins when the fade-in is complete.
    Tween::Alpha(_tutTextImage, 1, 0.5f).OnComplete(*this, [this] {
        Tween::Scale(_tutTextImage, 1.1f, 0.8f, Ease::InOutSine).Loop(Cycle::Yoyo);
    });
    _tutFilledArrowImage->SetActive(true);
    Tween::Value(_tutFilledArrowImage, 0, 1, 1.5f, Ease::Linear, [this](float fill) {
        _tutFilledArrowImage->fill = fill;
    }).Loop(Cycle::Restart);
}

void ScaleCleaning_Popup::HideTutorialVisuals() {
    Tween::StopAll(_tutTextImage);
    Tween::StopAll(_tutTextImage->Host());
    _tutTextImage->SetActive(false);
    Tween::StopAll(_tutFilledArrowImage);
    // Leaves the arrow empty for the next time it is shown.
    _tutFilledArrowImage->fill = 0;
    _tutFilledArrowImage->SetActive(false);
}

void ScaleCleaning_Popup::ShowStartButton(Action onStartClicked) {
    SoundController::PlaySound(SoundType::Common_OnPop);
    _btnStartTutorial->Host().SetActive(true).SetScale(0);
    Tween::Scale(_btnStartTutorial, 1, 0.5f, Ease::OutBack);
    // Drops the handler of an earlier call; otherwise one click would run the old action as well.
    _btnStartTutorial->onClick.Clear();
    _btnStartTutorial->onClick.Add(*this, [this, onStartClicked = std::move(onStartClicked)] {
        // Hidden before the action runs, so an action that shows the button again isn't undone.
        _btnStartTutorial->SetActive(false);
        onStartClicked();
    });
}

void ScaleCleaning_Popup::HideStartButton() {
    _btnStartTutorial->SetActive(false);
    SoundController::PlaySound(SoundType::Button_OnClick);
}
