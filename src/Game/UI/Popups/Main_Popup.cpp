/*
 * Connects six menu buttons to the popups they open, keeps three badges in step with the player's
 * data, and moves buttons off the screen and back. OnCreate records where each button rests, and
 * the slides back in depend on that record. Events subscribed to in OnEnable drive the rest: a
 * currency change refreshes the badges, a change of game state moves the buttons, and a new fish
 * brings the collection button back even during fishing.
 */
#include "Game/UI/Popups/Main_Popup.h"

#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/UI/Popups/Collection_Popup.h"
#include "Game/UI/Popups/DailyReward_Popup.h"
#include "Game/UI/Popups/Map_Popup.h"
#include "Game/UI/Popups/Settings_Popup.h"
#include "Game/UI/Popups/Shop_Popup.h"
#include "Game/UI/Popups/Upgrade_Popup.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/GameContent.h"
#include "Game/Utils/Data/StarMilestones.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Game/Utils/Motion.h"

namespace {
constexpr float SLIDE_DURATION = 0.5f;

template <class Popup> void Open() {
    SoundController::PlaySound(SoundType::Button_OnClick);
    UIManager::Instance()->ShowPopup<Popup>(true);
}
} // namespace

void Main_Popup::OnCreate() {
    _btnSetting->onClick.Add(*this, Open<Settings_Popup>);
    _btnShop->onClick.Add(*this, Open<Shop_Popup>);
    _btnMap->onClick.Add(*this, Open<Map_Popup>);
    _btnUpgrade->onClick.Add(*this, Open<Upgrade_Popup>);
    _btnDaily->onClick.Add(*this, Open<DailyReward_Popup>);
    _btnCollection->onClick.Add(*this, Open<Collection_Popup>);
    // The places are read before a slide can move the buttons. RestoreSingleButton looks them up
    // with at(), which throws for an object that was not recorded here.
    for (const Ref<Button>& button : Buttons())
        _initialPositions.emplace(&button->Host(), button->Host().AnchoredPosition());
}

void Main_Popup::OnEnable() {
    // The event type is spelled out where the handler takes no parameter from which it could be
    // deduced.
    EventBus::Subscribe<OnCurrencyChangedEvent>(*this, &Main_Popup::UpdateAllNotis);
    EventBus::Subscribe(*this, &Main_Popup::OnFishCaught);
    EventBus::Subscribe(*this, &Main_Popup::OnGameStateChanged);
    EventBus::Subscribe<OnNewFishPopupOpenEvent>(*this, &Main_Popup::OnNewFishPopupOpen);
    EventBus::Subscribe<OnNewFishPopupCompleteEvent>(*this, &Main_Popup::OnNewFishPopupComplete);
}

// Mirrors OnEnable, so a subscription added there needs its counterpart here.
void Main_Popup::OnDisable() {
    EventBus::Unsubscribe<OnCurrencyChangedEvent>(*this, &Main_Popup::UpdateAllNotis);
    EventBus::Unsubscribe(*this, &Main_Popup::OnFishCaught);
    EventBus::Unsubscribe(*this, &Main_Popup::OnGameStateChanged);
    EventBus::Unsubscribe<OnNewFishPopupOpenEvent>(*this, &Main_Popup::OnNewFishPopupOpen);
    EventBus::Unsubscribe<OnNewFishPopupCompleteEvent>(*this, &Main_Popup::OnNewFishPopupComplete);
}

void Main_Popup::OnFocus(bool focused) {
    if (focused)
        CheckDailyNoti();
}

// The badges are brought up to date first, so that the menu does not appear with old ones.
void Main_Popup::Show() {
    UpdateAllNotis();
    BaseUIView::Show();
}

// Settings is in this set, so it is hidden along with the others, but the slides leave it in
// place.
std::array<Ref<Button>, 6> Main_Popup::Buttons() const {
    return {_btnShop, _btnDaily, _btnMap, _btnCollection, _btnUpgrade, _btnSetting};
}

void Main_Popup::SetButtonsVisible(bool visible) {
    for (const Ref<Button>& button : Buttons())
        button->SetActive(visible);
}

void Main_Popup::SetUpgradeBtnVisible(bool visible) {
    _btnUpgrade->SetActive(visible);
}

void Main_Popup::Tutorial_ShowUpgradeHint(bool show) {
    Motion::ShowPulsingHint(_tutUpgradeHint, show);
}

void Main_Popup::UpdateAllNotis() {
    CheckDailyNoti();
    CheckCollectionNoti();
    CheckUpgradeNoti();
}

void Main_Popup::CheckDailyNoti() {
    _notiDaily->SetActive(Player().CanClaimDailyReward());
}

void Main_Popup::CheckCollectionNoti() {
    const PlayerData& player = Player();
    const int stars = GameContent::Get().StarsOf(player.unlockedFishIds);
    bool isWaiting = player.savedStars < stars;
    // A milestone is claimed by its position in STAR_MILESTONES, so reordering that table would
    // shift the claims already stored. With 12 stars, 12 of them saved, and an unclaimed milestone
    // at 10, the first test gives false and this loop still lights the badge.
    for (int index = 0; const StarMilestone& milestone : STAR_MILESTONES) {
        isWaiting |= stars >= milestone.stars && !Contains(player.claimedMilestoneIndexes, index);
        ++index;
    }
    _notiCollection->SetActive(isWaiting);
}

void Main_Popup::CheckUpgradeNoti() {
    _notiUpgrade->SetActive(std::ranges::any_of(
        UPGRADE_TYPES, [](UpgradeType type) { return CanAffordUpgrade(type, Player().Level(type), Player().pearls); }));
}

void Main_Popup::SlideButtonsOut() {
    for (const Ref<Button>& button : {_btnShop, _btnDaily})
        SlideSingleButtonOut(button, Side::Left, 50);
    for (const Ref<Button>& button : {_btnMap, _btnCollection, _btnUpgrade})
        SlideSingleButtonOut(button, Side::Right, 50);
}

void Main_Popup::SlideButtonsIn() {
    for (const Ref<Button>& button : {_btnShop, _btnDaily, _btnMap, _btnCollection, _btnUpgrade})
        RestoreSingleButton(button);
}

// Aims at a screen point past the edge and converts it to the parent's space at each call, so it
// follows the current screen size. On a screen 1920 wide, an offset of 50 gives 1970 on the right
// and -50 on the left. Only x is used. Tweens already running on the button are stopped first, or
// a slide back in would compete for the same position.
void Main_Popup::SlideSingleButtonOut(Ref<Object> button, Side side, float offset) {
    Tween::StopAll(button);
    const Vec2 beyondEdge{side == Side::Right ? Screen::Size().x + offset : -offset, 0};
    Tween::AnchoredX(button, ScreenCanvas::ScreenToLocal(button->Parent(), beyondEdge).x, SLIDE_DURATION, Ease::InQuad);
}

void Main_Popup::RestoreSingleButton(Ref<Object> button) {
    Tween::StopAll(button);
    Tween::AnchoredPosition(button, _initialPositions.at(button.Get()), SLIDE_DURATION, Ease::OutBack);
}

// Other states move nothing: buttons that left for fishing stay out until the state becomes Idle.
void Main_Popup::OnGameStateChanged(const OnGameStateChangedEvent& event) {
    if (event.newState == GameState::Fishing)
        SlideButtonsOut();
    else if (event.newState == GameState::Idle)
        SlideButtonsIn();
}

// A fish that is already unlocked when the event arrives changes nothing here.
void Main_Popup::OnFishCaught(const OnFishCaughtEvent& event) {
    if (Contains(Player().unlockedFishIds, event.fishId))
        return;
    RestoreSingleButton(_btnCollection);
    UpdateAllNotis();
}

// The banner flies to this button, which therefore has to be in view. The slide takes 0.5 s, and
// the banner sets off 2.7 s after its sequence starts.
void Main_Popup::OnNewFishPopupOpen() {
    RestoreSingleButton(_btnCollection);
}

void Main_Popup::OnNewFishPopupComplete() {
    // If fishing ended while the banner was up, the button belongs on the screen and stays there.
    if (GameplayManager::Instance->CurrentState() == GameState::Fishing)
        SlideSingleButtonOut(_btnCollection, Side::Right, 150);
}
