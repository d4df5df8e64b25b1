/*
 * Turns gameplay events into what the player sees and button presses into calls on the gameplay
 * and UI managers. While the view is enabled, its handlers hear of pearls, inventory, zones, the
 * fishing line and caught fish, and write straight to the widgets. Line updates also start and
 * stop a looping warning, guarded by one flag. A caught fish flies from a pool to the bag, so the
 * first frame has to fill that pool and measure the bag's place beforehand.
 */
#include "Game/UI/Screens/Gameplay_Screen.h"

#include "Game/Gameplay/CoreLoop/CatchFish/FishAI.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/UI/InventoryLabels.h"
#include "Game/UI/Items/UI_Joystick.h"
#include "Game/UI/Popups/DailyReward_Popup.h"
#include "Game/UI/Popups/Shop_Popup.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "TessalySDK/Mediation/MediationManager.h"

namespace {
constexpr int FLYING_FISH_POOL_SIZE = 5;
// A fraction of the full line, like the event's percent, which is also used as the bar's fill. The
// comparison is strict: 0.2 starts the warning, while exactly 0.25 stops it.
constexpr float LOW_LINE = 0.25f;
} // namespace

void Gameplay_Screen::OnCreate() {
    // An instance that fails to claim the slot leaves its buttons without handlers.
    if (!Scene::ClaimInstance(Instance, *this))
        return;
    _btnLinkToShop->onClick.Add(*this, OnClickLinkToShop);
    _btnRetract->onClick.Add(*this, OnClickRetract);
    _fishingBtn->onClick.Add(*this, [this] { OnClickStart(&GameplayManager::StartFishingSession); });
    _cookingBtn->onClick.Add(*this, [this] { OnClickStart(&GameplayManager::StartCookingSession); });
    _tradingBtn->onClick.Add(*this, [this] { OnClickStart(&GameplayManager::StartTradingSession); });
}

void Gameplay_Screen::OnEnable() {
    EventBus::Subscribe(*this, &Gameplay_Screen::OnPearlChanged);
    EventBus::Subscribe(*this, &Gameplay_Screen::OnInventoryChanged);
    EventBus::Subscribe(*this, &Gameplay_Screen::OnZoneChanged);
    EventBus::Subscribe(*this, &Gameplay_Screen::OnLineUpdate);
    EventBus::Subscribe(*this, &Gameplay_Screen::OnFishCaughtAnim);
    // The gauge stays hidden until the Fishing state or a first line update brings it up.
    _fishingUIContainer->SetActive(false);
    ShowZoneButton(InteractionZoneType::None);
    _joystick->SetActive(true);
}

void Gameplay_Screen::OnDisable() {
    EventBus::Unsubscribe(*this, &Gameplay_Screen::OnPearlChanged);
    EventBus::Unsubscribe(*this, &Gameplay_Screen::OnInventoryChanged);
    EventBus::Unsubscribe(*this, &Gameplay_Screen::OnZoneChanged);
    EventBus::Unsubscribe(*this, &Gameplay_Screen::OnLineUpdate);
    EventBus::Unsubscribe(*this, &Gameplay_Screen::OnFishCaughtAnim);
    // The warning loops without end. Stopping it here also resets the scale, the tint and the
    // flag, so the next enabling starts from rest.
    StopLowLineWarning();
}

void Gameplay_Screen::OnFirstFrame() {
    for (int i = 0; i < FLYING_FISH_POOL_SIZE; ++i)
        _flyingFishPool.Return(_flyingFishPrefab.Instantiate(_vfxContainer));
    ShowZoneButton(InteractionZoneType::None);
    // The fish are children of the container and move by anchored position, so the bag's place is
    // converted to that space. It is measured once: a bag moved later would need measuring again.
    _bagCenterPos = _vfxContainer->WorldToLocal(_fishBag->Position());
    if (GameplayManager::Instance)
        GameplayManager::Instance->NotifyDataChanged();
}

void Gameplay_Screen::Show() {
    BaseUIView::Show();
    // For a new player the joystick stays hidden after this, until a tutorial or state call shows
    // it. Others get it back after the delay, together with the banner.
    _joystick->SetVisible(false);
    if (Player().isNewPlayer)
        return;
    Tween::Delay(*this, 2, [this] {
        CheckShowDaily();
        MediationManager::Instance()->ShowBanner(true);
        _joystick->SetVisible(true);
    });
}

void Gameplay_Screen::CheckShowDaily() {
    // ShowPopup opens a further copy at each call, so an existing popup is looked for first.
    if (!Scene::Find<DailyReward_Popup>() && !Player().HasClaimedDailyRewardToday())
        UIManager::Instance()->ShowPopup<DailyReward_Popup>(true);
}

float Gameplay_Screen::UIInputDirection() const {
    return _joystick->Direction().x;
}

void Gameplay_Screen::SetupJoystickForState(GameState state) {
    _fishingUIContainer->SetActive(state == GameState::Fishing);
    // Fishing shows both the gauge and the joystick; Scaling and Grilling show neither.
    _joystick->SetVisible(state != GameState::Scaling && state != GameState::Grilling);
}

void Gameplay_Screen::SetJoystickInteractable(bool isInteractable) {
    _joystick->SetLocked(!isInteractable);
}

void Gameplay_Screen::Tutorial_SetUIState(bool showJoy, bool showButtons, bool showStats) {
    _joystick->SetVisible(showJoy);
    // True does not bring a button back, because which one fits depends on the zone. The next zone
    // event decides that.
    if (!showButtons)
        ShowZoneButton(InteractionZoneType::None);
    for (const Ref<Object>& frame : {_pearlFrame, _fishBagFrame, _meatFrame})
        frame->SetActive(showStats);
}

void Gameplay_Screen::Tutorial_SetJoystick(bool active) {
    _joystick->SetVisible(active);
    _joystick->SetLocked(!active);
}

// At most one button is active, since a zone equals one of the three values or none.
// InteractionZoneType::None therefore hides them all.
void Gameplay_Screen::ShowZoneButton(InteractionZoneType zone) {
    _fishingBtn->SetActive(zone == InteractionZoneType::Fishing);
    _cookingBtn->SetActive(zone == InteractionZoneType::Cooking);
    _tradingBtn->SetActive(zone == InteractionZoneType::Trading);
}

void Gameplay_Screen::OnClickStart(void (GameplayManager::*startSession)()) {
    SoundController::PlaySound(SoundType::Button_OnClick);
    std::invoke(startSession, *GameplayManager::Instance);
    // Hidden after the session has started, so a button shown by a zone event during that call
    // would not stay on screen.
    ShowZoneButton(InteractionZoneType::None);
}

void Gameplay_Screen::OnClickLinkToShop() {
    SoundController::PlaySound(SoundType::Button_OnClick);
    UIManager::Instance()->ShowPopup<Shop_Popup>(true);
}

void Gameplay_Screen::OnClickRetract() {
    SoundController::PlaySound(SoundType::Button_OnClick);
    GameplayManager::Instance->OnRetractButtonClicked();
}

void Gameplay_Screen::OnPearlChanged(const OnCurrencyChangedEvent& event) {
    _txtPearls->SetNumber(event.currentPearls);
}

void Gameplay_Screen::OnInventoryChanged(const OnInventoryChangedEvent& event) {
    ShowInventory(event, *_txtFishBag, *_txtMeat);
}

void Gameplay_Screen::OnZoneChanged(const OnInteractZoneChangedEvent& event) {
    ShowZoneButton(event.zoneType);
}

void Gameplay_Screen::OnLineUpdate(const OnFishingLineUpdateEvent& event) {
    _imgLineBar->fill = event.percent;
    if (event.percent < LOW_LINE)
        StartLowLineWarning();
    else
        StopLowLineWarning();
    // An update is enough to show the gauge, even if no state change has done so.
    _fishingUIContainer->SetActive(true);
}

void Gameplay_Screen::StartLowLineWarning() {
    // Updates keep coming while the line is low. Only the first one may start the sequence, or
    // several loops would pull at the same scale and colour.
    if (std::exchange(_isLowLineAnimPlaying, true))
        return;
    _lowLineWarningSeq = Sequence(*this)
                             .Then(Tween::Scale(_btnRetract, 1.1f, 0.3f))
                             .With(Tween::Tint(_imgLineBar, Color::Black(), 0.3f, Ease::Linear))
                             .Loop(Cycle::Yoyo);
}

void Gameplay_Screen::StopLowLineWarning() {
    if (!std::exchange(_isLowLineAnimPlaying, false))
        return;
    _lowLineWarningSeq.Stop();
    // The loop can be stopped in mid-swing, so the button's size and the bar's colour are put back
    // by hand.
    _btnRetract->Host().SetScale(1);
    _imgLineBar->color = Color::White();
}

void Gameplay_Screen::OnFishCaughtAnim(const OnFishCaughtEvent& event) {
    // A pulse from the previous catch may still be running. Without this reset the new one would
    // start from a swollen bag and swing back to that size.
    _fishBag->SetScale(BAG_REST_SCALE);
    const Ref<Image> fish = _flyingFishPool.Take(_flyingFishPrefab, _vfxContainer);
    fish->sprite = event.fishInstance->Data()->fishVisual;
    fish->SetNativeSize();
    // A reused fish ended its last flight at the bag with scale 0, so its place and scale are set
    // anew before it is shown.
    fish->Host().SetAnchoredPosition({}).SetScale(0).SetActive(true);
    // The fish grows for 0.3 while its flight of 1.2 begins. Shrinking waits for 1 and takes 0.2,
    // so it vanishes just as it arrives: 1 + 0.2 = 1.2.
    Sequence(*this)
        .Then(Tween::Scale(fish, 1.2f, 0.3f, Ease::OutBack))
        .With(Tween::AnchoredPosition(fish, _bagCenterPos, 1.2f, Ease::InOutQuad))
        .With(Tween::Scale(fish, 0.0f, 0.2f).After(1))
        .OnComplete(*this, [this, fish] {
            _flyingFishPool.Return(*fish);
            Tween::Scale(_fishBag, 1.2f, 0.15f).Cycles(2, Cycle::Yoyo);
        });
}
