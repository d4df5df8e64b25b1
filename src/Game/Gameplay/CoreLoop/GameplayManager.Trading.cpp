/*
 * Feeds customers with stored meat, one piece at a time. HandleThrowMeat takes a piece from the
 * store, DropMeat lands it at the throw point, and LaunchToCustomer sends as much as the customer
 * still needs. What is left stays at the throw point for the next customer, whom SpawnNextCustomer
 * brings in from a repeating sequence. Meat is tracked in three amounts that must stay in step:
 * reserved while its data loads, held at the throw point, and in flight.
 */
#include "Game/Gameplay/CoreLoop/GameplayManager.h"

#include "Game/Gameplay/CoreLoop/TradeFish/CustomerController.h"
#include "Game/Gameplay/CoreLoop/TradeFish/MeatProjectile.h"
#include "Game/Gameplay/CoreLoop/TradeFish/PearlProjectile.h"
#include "Game/UI/Popups/ClaimReward_Popup.h"
#include "Game/UI/Popups/Gameplay/Trading_Popup.h"
#include "Game/UI/Screens/Gameplay_Screen.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Game/Utils/Motion.h"

namespace {

constexpr int MEAT_POOL_SIZE = 5;
constexpr int CUSTOMER_VOICES = 10;
// Meat and customers hurry while the rest of a piece is waiting.
constexpr float HURRIED_SPEED = 2.5f;
// The player cannot leave until a piece is eaten up, so a damaged save must not make one endless.
constexpr int MAX_MEAT_VALUE = 9999;

// Wraps in both directions: with a size of 5, 7 becomes 2 and -1 becomes 4. The second remainder
// is needed because % keeps the sign of a negative index. A size of 0 gives 0.
int WrapIndex(int index, std::size_t size) {
    const int count = static_cast<int>(size);
    return count == 0 ? 0 : (index % count + count) % count;
}

// Relies on the voices being consecutive enum values and on an index that is not negative.
// Customer 12 gets the same voice as customer 2.
SoundType VoiceOf(int customerIndex) {
    return static_cast<SoundType>(static_cast<int>(SoundType::Trading_CustomerSound_1) +
                                  customerIndex % CUSTOMER_VOICES);
}

void SetJoystickInteractable(bool isInteractable) {
    if (Gameplay_Screen::Instance)
        Gameplay_Screen::Instance->SetJoystickInteractable(isInteractable);
}

void OpenClaimPopup(Ref<CustomerController> customer, int pearls) {
    // The customer leaves only when the popup calls back, and WhileAlive covers the case that the
    // customer is gone by then.
    if (const auto popup = UIManager::Instance()->ShowPopup<ClaimReward_Popup>(true))
        popup->Setup({}, pearls, /*isCustomer=*/true,
                     WhileAlive(customer, [customer] { customer->Leave(/*isHappy=*/true); }));
}

} // namespace

void GameplayManager::PrepareTrading() {
    for (int i = 0; _meatProjectilePrefab && i < MEAT_POOL_SIZE; ++i)
        ReturnMeatToPool(_meatProjectilePrefab.Instantiate(_tradingWorldContainer));
}

void GameplayManager::StartTradingSession() {
    if (_currentState == GameState::Idle)
        ChangeState(GameState::Trading);
    // Comes after the change of state, because ShowCharacterBubble sizes and places the bubble by
    // the current state.
    if (Player().cookedMeats.empty())
        ShowCharacterBubble(_spriteGoCooking);
}

// Starts with no piece held or reserved. The customer and the meat already flying to them are left
// alone.
void GameplayManager::EnterTrading() {
    UIManager::Instance()->ShowPopup<Trading_Popup>(false);
    ReleaseActiveProjectile();
    _pendingMeatValueOnWay = 0;
}

void GameplayManager::CleanUpTrading() {
    ReleaseActiveProjectile();
    _pendingMeatValueOnWay = 0;
    // Leaving in the middle of a drop would otherwise keep IsTradingBusy true and block later
    // throws.
    _isThrowingAnim = false;
}

bool GameplayManager::IsTradingBusy() const {
    return _activeProjectile || _isThrowingAnim;
}

// A piece in the air has not been eaten yet, so the customer's need still includes it.
int GameplayManager::CustomerRoom() const {
    return _currentCustomer ? _currentCustomer->MeatStillNeed() - _meatInFlight : 0;
}

// Asks only whether the customer has room beyond the meat already promised, not whether the whole
// piece fits. With a need of 5 and nothing promised, a piece of 8 is accepted, and 3 remain for
// the next customer.
bool GameplayManager::CanThrowMeat(int /*meatValueToCheck*/) const {
    return _currentState == GameState::Trading &&
           _remainingMeatValueInProjectile + _pendingMeatValueOnWay < CustomerRoom();
}

// The piece leaves the store only after its data has been looked up, so a refusal before or after
// the wait costs the player nothing. Either way onFail is called if there is one.
void GameplayManager::HandleThrowMeat(const CookedMeat& meatData, Vec2 /*fromWorldPos*/, const Action& onFail) {
    const auto refuse = [onFail] {
        if (onFail)
            onFail();
    };
    const int value = std::clamp(meatData->meatValue, 0, MAX_MEAT_VALUE);
    if (IsTradingBusy() || !CanThrowMeat(value)) {
        refuse();
        return;
    }

    _pendingMeatValueOnWay += value;
    StartRoutine(GetFishData(meatData->originalFishId, [this, meatData, value, refuse](const FishData* fish) {
        // The reservation ends before the checks, so a refusal gives it back too. It stops at 0
        // because EnterTrading or CleanUpTrading may have cleared it during the wait.
        _pendingMeatValueOnWay = std::max(0, _pendingMeatValueOnWay - value);
        // Checked again, since the player may have left, the customer may have gone or another
        // piece may have landed while the data was loading.
        if (_currentState != GameState::Trading || !_currentCustomer || IsTradingBusy()) {
            refuse();
            return;
        }
        std::erase(Player().cookedMeats, meatData);
        DataManager::Ins->MarkDirty();
        NotifyDataChanged();
        DropMeat(fish ? fish->fishMeatTradingVisual : _defaultMeatVisual, value);
    }));
}

void GameplayManager::DropMeat(Sprite picture, int value) {
    _isThrowingAnim = true;
    // Movement is locked until the piece has landed and been sent off.
    SetJoystickInteractable(false);

    const Vec2 throwPoint = _meatThrowPos->Position();
    _activeProjectile = GetMeatFromPool();
    _activeProjectile->SetVisual(picture);
    _activeProjectile->Host().SetPosition(throwPoint + Vec2{0, 6}).SetActive(true);
    _remainingMeatValueInProjectile = value;

    Sequence(*this).Then(Tween::Position(_activeProjectile, throwPoint, 0.4f, Ease::OutBounce)).Wait(0.1f).Call([this] {
        // Must be cleared before the launch, as LaunchToCustomer returns at once while it is set.
        _isThrowingAnim = false;
        LaunchToCustomer();
        SetJoystickInteractable(true);
    });
}

// Called when a piece lands and again after a new customer has come in, so a leftover piece is
// served without another throw.
void GameplayManager::LaunchToCustomer() {
    if (!_activeProjectile || _isThrowingAnim || CustomerRoom() <= 0)
        return;
    // Worked out before _meatInFlight grows, because CustomerRoom subtracts it. Holding 8 for a
    // need of 5 sends 5 and keeps 3; the room is then 0 until the customer has eaten.
    const int portion = std::min(_remainingMeatValueInProjectile, CustomerRoom());
    _remainingMeatValueInProjectile -= portion;
    _meatInFlight += portion;
    const bool meatRemains = _remainingMeatValueInProjectile > 0;

    // A second projectile makes the flight, so the held piece can stay in view while some of it
    // remains.
    MeatProjectile& flying = GetMeatFromPool();
    flying.SetVisual(_activeProjectile->GetVisual());
    flying.SetActive(true);
    if (_characterTransform)
        Motion::Wobble(_characterTransform, 0.2f);
    // Only here does the portion stop counting as in flight, which keeps CustomerRoom from
    // promising the same need twice.
    const auto onEaten = [this, portion](MeatProjectile& eaten) {
        _meatInFlight -= portion;
        ReturnMeatToPool(eaten);
    };
    flying.Launch(_meatThrowPos->Position(), *_currentCustomer, portion, WhileAlive(*this, onEaten),
                  meatRemains ? HURRIED_SPEED : 1);

    if (meatRemains)
        Log::Info("Thịt còn dư {0}, giữ lại visual.", _remainingMeatValueInProjectile);
    else
        ReleaseActiveProjectile();
}

// Does nothing while a customer is present, so calling it more than once is harmless.
void GameplayManager::SpawnNextCustomer() {
    if (_currentCustomer || _customerSequence.empty())
        return;
    // The saved index is wrapped in case it lies outside the present sequence.
    _currentCustomerIndex = WrapIndex(Player().currentCustomerIndex, _customerSequence.size());
    _currentCustomer =
        _customerSequence[static_cast<std::size_t>(_currentCustomerIndex)].Instantiate(_tradingWorldContainer);

    // Leftover meat makes the customer come in faster and halves the wait before serving, from 1.2
    // to 0.6 seconds. The meat already received comes from the player data, so a partly fed
    // customer carries on from there.
    const bool meatIsHeld = _remainingMeatValueInProjectile > 0;
    _currentCustomer->Setup(StandPointOf(*_currentCustomer),
                            WhileAlive(*this, std::bind_front(&GameplayManager::OnCustomerComplete, this)),
                            WhileAlive(*this, std::bind_front(&GameplayManager::OnCustomerGiveReward, this)),
                            meatIsHeld ? HURRIED_SPEED : 1, Player().currentCustomerMeatReceived,
                            _currentCustomerIndex + 1, VoiceOf(_currentCustomerIndex));
    Tween::Delay(*this, meatIsHeld ? 0.6f : 1.2f, [this] { LaunchToCustomer(); });
}

Vec2 GameplayManager::StandPointOf(const CustomerController& customer) const {
    switch (customer.entranceType) {
    case CustomerEntranceType::FlyIn: return _standPosFly->Position();
    case CustomerEntranceType::RiseIn: return _standPosRise->Position();
    case CustomerEntranceType::Default: break;
    }
    return _standPosDefault->Position();
}

// The reward is read now and bound to the callback, which opens the claim popup when the pearl
// arrives.
void GameplayManager::OnCustomerGiveReward(CustomerController& customer) {
    const Vec2 above{0, 1};
    _pearlProjectilePrefab.Instantiate(_tradingWorldContainer)
        .Launch(customer.Host().Position() + above, _meatThrowPos->Position() + above,
                std::bind_front(OpenClaimPopup, Ref<CustomerController>(customer), customer.PearlReward()));
}

void GameplayManager::OnCustomerComplete(CustomerController& /*customer*/, bool /*isHappy*/) {
    // Moves on before the data is marked, so that the new index is what gets saved. The reference
    // is cleared too, without which the delayed SpawnNextCustomer would do nothing.
    AdvanceCustomerSequence();
    DataManager::Ins->MarkDirty();
    EventBus::Publish(OnCustomerLeaveEvent{});
    Tween::Delay(*this, 1.5f, [this] { SpawnNextCustomer(); });
}

void GameplayManager::AdvanceCustomerSequence() {
    _currentCustomer = nullptr;
    // After the last customer the sequence starts again from the first.
    _currentCustomerIndex = WrapIndex(_currentCustomerIndex + 1, _customerSequence.size());
    Player().currentCustomerIndex = _currentCustomerIndex;
}

void GameplayManager::Tutorial_ShowCustomerBubble() {
    if (!_currentCustomer)
        return;
    _currentCustomer->ShowTutorialBubble();
    SoundController::PlaySound(SoundType::Trading_CustomerSound_1);
}

void GameplayManager::Tutorial_HideCustomerBubble() {
    if (_currentCustomer)
        _currentCustomer->HideTutorialBubble();
}

void GameplayManager::DebugSpawnNextCustomer() {
    if (_currentCustomer) {
        _currentCustomer->Host().Destroy();
        // The held piece goes as well, so the new customer is not served with the leftovers.
        ReleaseActiveProjectile();
    }
    AdvanceCustomerSequence();
    SpawnNextCustomer();
    Log::Info("<color=green>[DEBUG] Spawned Customer Index: {0}</color>", _currentCustomerIndex);
}

MeatProjectile& GameplayManager::GetMeatFromPool() {
    return _meatPool.Take(_meatProjectilePrefab, _tradingWorldContainer);
}

void GameplayManager::ReturnMeatToPool(MeatProjectile& projectile) {
    _meatPool.Return(projectile);
}

// The held amount is cleared with the projectile, because CanThrowMeat counts it and would
// otherwise refuse meat for a piece that is gone.
void GameplayManager::ReleaseActiveProjectile() {
    if (_activeProjectile)
        ReturnMeatToPool(*_activeProjectile);
    _activeProjectile = nullptr;
    _remainingMeatValueInProjectile = 0;
}
