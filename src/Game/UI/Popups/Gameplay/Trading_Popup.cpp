/*
 * Shows the player's cooked meat as dishes on a tray that slides in, and passes a tapped dish to
 * GameplayManager to be thrown. RebuildTray fills the pooled buttons from the player's data; a
 * successful tap shifts the remaining dishes forward, and the throw's callback rebuilds the tray.
 * _isAnimatingConveyor and _isClosing hold off taps and rebuilds while dishes or the tray are
 * moving out. Moving the joystick closes the tray, and the popup is hidden when the slide out
 * ends.
 */
#include "Game/UI/Popups/Gameplay/Trading_Popup.h"

#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/UI/Items/TradingMeatItemUI.h"
#include "Game/UI/Popups/QuestDetail_Popup.h"
#include "Game/UI/Screens/Gameplay_Screen.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Game/Utils/Motion.h"

namespace {

void AddCheatMeat() {
    Player().AddCookedMeat("fish_01", 100);
    DataManager::Ins->MarkDirty();
    GameplayManager::Instance->NotifyDataChanged();
}

void IntroduceQuestsWhenDue() {
    // Runs once per player, from customer index 2 on. The flag is set before the event and the
    // popup, so neither can bring the introduction up again.
    if (Player().currentCustomerIndex <= 1 || Player().hasShownQuestIntro)
        return;
    Player().hasShownQuestIntro = true;
    DataManager::Ins->MarkDirty();
    EventBus::Publish(OnQuestProgressEvent{});
    UIManager::Instance()->ShowPopup<QuestDetail_Popup>(true);
}

} // namespace

void Trading_Popup::OnCreate() {
    // Must be read before OnEnable moves the panel, as both slides are measured from this place.
    _trayOriginalPos = _trayPanel->AnchoredPosition();
    _nextCustomerBtn->onClick.Add(*this, [] { GameplayManager::Instance->DebugSpawnNextCustomer(); });
    _cheatMeatBtn->onClick.Add(*this, AddCheatMeat);
}

void Trading_Popup::Show() {
    BaseUIView::Show();
    SoundController::PlaySound(SoundType::Trading_TrayComeIn);
}

void Trading_Popup::Hide() {
    SoundController::PlaySound(SoundType::Trading_TrayComeIn);
    BaseUIView::Hide();
}

void Trading_Popup::Tutorial_ShowMeatHint(bool show) {
    Motion::ShowPulsingHint(_tutMeatHint, show);
}

void Trading_Popup::OnEnable() {
    EventBus::Subscribe<OnInventoryChangedEvent>(*this, &Trading_Popup::OnInventoryChanged);
    _isClosing = false;
    // Also clears a belt shift left over from an earlier visit.
    RestoreTray();
    // A slide still running on the panel would work against the one started below.
    Tween::StopAll(_trayPanel);
    _trayPanel->SetAnchoredX(_trayOriginalPos.x + _slideOffScreenX);
    Tween::AnchoredX(_trayPanel, _trayOriginalPos.x, _slideDuration);
}

void Trading_Popup::OnDisable() {
    EventBus::Unsubscribe<OnInventoryChangedEvent>(*this, &Trading_Popup::OnInventoryChanged);
}

void Trading_Popup::OnFrame() {
    // Input of 0.1 or less is ignored, so a slight touch of the joystick doesn't close the tray.
    if (!_isClosing && !GameplayManager::Instance->IsTradingBusy() && Gameplay_Screen::Instance &&
        std::abs(Gameplay_Screen::Instance->UIInputDirection()) > 0.1f)
        Close();
}

void Trading_Popup::OnInventoryChanged() {
    // A rebuild during a shift would reassign buttons that are still moving; RestoreTray rebuilds
    // later.
    if (!_isClosing && !_isAnimatingConveyor)
        RebuildTray();
}

void Trading_Popup::RebuildTray() {
    _activeOrderedItems.clear();
    for (const Ref<TradingMeatItemUI>& item : _meatButtons)
        item->SetActive(false);
    for (const CookedMeat& meat : Player().cookedMeats)
        AddDish(meat);

    const int capacity = GameplayManager::Instance->GetMaxBagCapacity(Player().Level(UpgradeType::Bag));
    // Makes room for the full bag, or for more if the player holds more: 8 dishes with a capacity
    // of 6 give 8 places.
    FitTray(std::max(Player().GetMeatCount(), capacity));
    // A shift that was cut short leaves the layout switched off.
    _layoutGroup->SetEnabled(true);
    _layoutGroup->Rebuild();
}

void Trading_Popup::AddDish(const CookedMeat& meat) {
    TradingMeatItemUI& item = TakeFreeButton();
    item.Settle();
    // Pooled buttons still carry the handler of their former dish.
    item.Button().onClick.Clear();
    item.Button().onClick.Add(*this, [this, &item, meat] { OnMeatTapped(item, meat); });

    const Sprite cached = GameplayManager::Instance->GetCachedFishMeatSprite(meat->originalFishId);
    item.Setup(meat->meatValue, cached ? cached : Sprite::Load("ui/icon_meat"), meat->originalFishId);
    if (cached)
        return;
    StartRoutine(GameplayManager::Instance->GetFishData(meat->originalFishId, [&item, meat](const FishData* fish) {
        // By the time the data arrives, the button may be hidden or hold another fish, whose
        // picture must not be overwritten.
        if (fish && item.Host().IsActive() && item.CurrentFishID() == fish->id)
            item.Setup(meat->meatValue, fish->fishMeat, fish->id);
    }));
}

// A rebuild takes the buttons in the order of the pool, which is also their order in the container.
TradingMeatItemUI& Trading_Popup::TakeFreeButton() {
    // The count of buttons in use is also the index of the next free one, so the pool grows only
    // when it is used up.
    if (_activeOrderedItems.size() == _meatButtons.size())
        _meatButtons.emplace_back(_meatItemPrefab.Instantiate(_meatContentContainer));
    return *_activeOrderedItems.emplace_back(_meatButtons[_activeOrderedItems.size()]);
}

void Trading_Popup::OnMeatTapped(TradingMeatItemUI& item, const CookedMeat& meat) {
    SoundController::PlaySound(SoundType::Common_OnPop);
    GameplayManager& game = *GameplayManager::Instance;
    if (_isClosing || _isAnimatingConveyor || game.IsTradingBusy() || !game.CanThrowMeat(meat->meatValue)) {
        Tween::ShakeRotation(item, 15, 0.3f);
        return;
    }
    // Sets _isAnimatingConveyor before the throw, so an inventory change that the throw causes
    // doesn't rebuild the tray under the moving dishes.
    ShiftConveyor(item);
    item.FlyOut();
    game.HandleThrowMeat(meat, item.Host().Position(), WhileAlive(*this, [this] { RestoreTray(); }));
}

// Each dish behind the removed one moves to the place before it, which may be at the end of the row above.
void Trading_Popup::ShiftConveyor(TradingMeatItemUI& removed) {
    _isAnimatingConveyor = true;
    // While switched on, the layout would set the positions that the tweens are changing.
    _layoutGroup->SetEnabled(false);
    // Walks from the back, reading each place before its dish starts to move. With A, B, C and D,
    // removing B sends D to C's place and C to B's, while A stays. The removed dish must be in the
    // list, as nothing else ends the loop.
    for (std::size_t i = _activeOrderedItems.size() - 1; _activeOrderedItems[i].Get() != &removed; --i)
        Tween::AnchoredPosition(_activeOrderedItems[i], _activeOrderedItems[i - 1]->Host().AnchoredPosition(),
                                _shiftDuration);

    // The belt runs to the left, with the dishes.
    const float scroll = _conveyorBG->scroll;
    Tween::Value(*this, scroll, scroll + 0.3f, _shiftDuration, Ease::OutQuad,
                 [this](float value) { _conveyorBG->scroll = value; });
    _shiftEnd = Tween::Delay(*this, _shiftDuration, [this, &removed] { EndShift(removed); });
}

void Trading_Popup::EndShift(TradingMeatItemUI& removed) {
    std::erase(_activeOrderedItems, Ref<TradingMeatItemUI>(removed));
    // Hidden before the layout is rebuilt, so the dish leaves no gap.
    removed.SetActive(false);
    _layoutGroup->SetEnabled(true);
    _layoutGroup->Rebuild();
    _isAnimatingConveyor = false;
}

void Trading_Popup::RestoreTray() {
    // A pending EndShift would otherwise hide a button that the rebuild may have given to another
    // dish.
    _shiftEnd.Stop();
    _isAnimatingConveyor = false;
    RebuildTray();
}

void Trading_Popup::Close() {
    // Set at the start of the slide, so taps, inventory changes and further joystick input are
    // turned away until the popup is hidden.
    _isClosing = true;
    Tween::StopAll(_trayPanel);
    Tween::AnchoredX(_trayPanel, _trayOriginalPos.x + _slideOffScreenX, _slideDuration).OnComplete(*this, [this] {
        OnClosed();
    });
}

void Trading_Popup::OnClosed() {
    UIManager::Instance()->HidePopup(*this);
    GameplayManager::Instance->ChangeState(GameState::Idle);
    // Comes last, so the quest popup opens after this one is hidden and the game is idle.
    IntroduceQuestsWhenDue();
}
