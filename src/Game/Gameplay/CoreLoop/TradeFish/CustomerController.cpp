/*
 * Plays a customer's visit as a chain of tweens and callbacks. Setup resets the state and starts
 * the entrance, which ends in an idle loop, while Feed adds meat to the order and saves the count.
 * The meal that fills the order sets `_hasLeft`, which blocks further meals, idling and random
 * calls, and pays through the reward callback. The creature then stays in place until Leave sinks
 * it, reports completion and destroys it.
 */
#include "Game/Gameplay/CoreLoop/TradeFish/CustomerController.h"

#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/UI/InventoryLabels.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"

namespace {

constexpr float SWIM_START_X = 15;
constexpr float DIVE_DEPTH = 10;

void SaveMeatReceived(int meat) {
    Player().currentCustomerMeatReceived = meat;
    DataManager::Ins->MarkDirty();
}

// Showing the meat bubble again needs both values restored, as each round of its loop ends with
// the bubble at full size and invisible.
void ResetBubble(SpriteRenderer& bubble) {
    bubble.Host().SetActive(true).SetScale(0);
    bubble.color.a = 1;
}

} // namespace

// Needs `_fixedMeatRequired` to be at least 1, or the clamp below would get an upper bound under
// its lower one. With 50 required, an `initialMeat` of 60 becomes 49.
void CustomerController::Setup(Vec2 standPos, CompleteCallback onComplete, RewardCallback onRewardAction,
                               float speedMultiplier, int initialMeat, int currentCustomerIndex, SoundType soundType) {
    _customerSoundType = soundType;
    // One that arrived full would take no meat, and so never pay or leave.
    _meatReceived = std::clamp(initialMeat, 0, _fixedMeatRequired - 1);
    _currentCustomerID = currentCustomerIndex;
    _hasLeft = false;
    _onCompleteCallback = std::move(onComplete);
    _onRewardCallback = std::move(onRewardAction);
    UpdateOrderDisplay();
    _visualRoot->SetScale(1);
    _bubbleCanvas->alpha = 0;

    // The multiplier must be above zero: 2 gives an entrance of 0.5, 4 one of 0.25.
    Enter(standPos, 1 / speedMultiplier);
    // A second Setup would otherwise leave two routines calling side by side.
    _randomSoundRoutine.Stop();
    _randomSoundRoutine = StartRoutine(CallNowAndThen());
}

// Places the creature at its starting point first, because the tween runs from wherever it is. The
// default entrance is level, flying in is a diagonal from above right, and rising is straight up.
void CustomerController::Enter(Vec2 standPos, float duration) {
    switch (entranceType) {
    case CustomerEntranceType::Default:
        SoundController::PlaySound(SoundType::Trading_ComingIn);
        Host().SetPosition({SWIM_START_X, standPos.y});
        break;
    case CustomerEntranceType::FlyIn:
        SoundController::PlaySound(SoundType::Trading_FlyingIn);
        Host().SetPosition(standPos + Vec2{8, 8});
        break;
    case CustomerEntranceType::RiseIn:
        SoundController::PlaySound(SoundType::Trading_RisingIn);
        Host().SetPosition(standPos - Vec2{0, DIVE_DEPTH});
        break;
    }
    Sequence(*this)
        .Then(Tween::Position(*this, standPos, duration))
        .Then(Tween::Alpha(_bubbleCanvas, 1, 0.3f))
        .Call([this] {
            StartIdle();
            SoundController::PlaySound(_customerSoundType);
        });
}

void CustomerController::UpdateOrderDisplay() {
    ShowCount(*_txtAmount, _meatReceived, _fixedMeatRequired);
    // Without the casts, integer division would keep the bar at 0 until the order is full; 20 of
    // 50 gives 0.4.
    _needFillImage->fill = static_cast<float>(_meatReceived) / static_cast<float>(_fixedMeatRequired);
}

// Deactivated, since a customer may be served while its bubble is still fading in.
void CustomerController::HideOrder() {
    _bubbleCanvas->SetActive(false);
}

void CustomerController::StartIdle() {
    if (_hasLeft)
        return;
    // The entrance and Chew both end here and may overlap, so a running loop is stopped before the
    // next one starts.
    StopIdle();
    // At 0.05 the body starts at 1.05 wide and 0.95 high, and reaches 0.95 by 1.05 at the top of
    // its float.
    const Vec2 squash{_idleSquashStrength, -_idleSquashStrength};
    _visualRoot->SetScale(1.0f + squash);
    _idleSequence = Sequence(*this)
                        .Then(Tween::LocalY(_visualRoot, _floatDistance, _floatDuration, Ease::InOutSine))
                        .With(Tween::Scale(_visualRoot, 1.0f - squash, _floatDuration, Ease::InOutSine))
                        .Loop(Cycle::Yoyo);
}

void CustomerController::StopIdle() {
    _idleSequence.Stop();
    _visualRoot->SetLocalPosition({0, 0}).SetScale(1);
}

// Takes no more than the order still lacks: with 30 of 50 eaten, a piece worth 30 gives 20 and
// returns 10.
int CustomerController::Feed(int meatAmount) {
    if (_hasLeft)
        return 0;
    const int taken = std::min(meatAmount, MeatStillNeed());
    _meatReceived += taken;
    UpdateOrderDisplay();
    SaveMeatReceived(_meatReceived);
    // Must come before the jump: it stops the idle loop and resets the local position, both of
    // which would disturb the jump's own movement.
    Chew();
    if (IsFull())
        JumpForJoy();
    return meatAmount - taken;
}

void CustomerController::Chew() {
    StopIdle();
    SoundController::PlaySound(SoundType::Trading_Eating);
    Tween::Scale(_visualRoot, {1.3f, 0.7f}, 0.15f).Cycles(2, Cycle::Yoyo).OnComplete(*this, [this] {
        SoundController::PlaySound(_customerSoundType);
        StartIdle();
    });
}

void CustomerController::JumpForJoy() {
    // Set before Chew's tween ends, so that its StartIdle does nothing and the float does not
    // fight the jump.
    _hasLeft = true;
    HideOrder();
    DataBucket::LogFeeding_Creature(_currentCustomerID);
    // Replaces the full count that Feed has just saved, so that it is not carried over to another
    // customer.
    SaveMeatReceived(0);
    Sequence(*this)
        .Then(Tween::LocalY(_visualRoot, 1.5f, 0.3f, Ease::OutBack))
        .Call([this] { _onRewardCallback(*this); })
        .Then(Tween::LocalY(_visualRoot, 0, 0.2f, Ease::InQuad));
}

void CustomerController::Leave(bool isHappy) {
    _hasLeft = true;
    HideOrder();
    _idleSequence.Stop();
    SaveMeatReceived(0);
    SoundController::PlaySound(SoundType::Trading_Leaving);
    // The callback receives a reference to this customer, so it has to run before Destroy.
    Tween::Y(*this, Host().Position().y - DIVE_DEPTH, 0.8f, Ease::InBack).OnComplete(*this, [this, isHappy] {
        _onCompleteCallback(*this, isHappy);
        Host().Destroy();
    });
}

void CustomerController::ShowTutorialBubble() {
    HideTutorialBubble();
    ResetBubble(*_tutorialBubbleMeat);
    _tutBubbleSequence = Sequence(*this)
                             .Call([this] { ResetBubble(*_tutorialBubbleMeat); })
                             .Then(Tween::Scale(_tutorialBubbleMeat, 1, 0.5f, Ease::OutBack))
                             .Wait(3.5f)
                             .Then(Tween::Alpha(_tutorialBubbleMeat, 0, 0.4f))
                             .Wait(1.5f)
                             .Loop(Cycle::Restart);

    ResetBubble(*_tutorialBubbleText);
    // The handle first holds the pop-in and then the endless pulse, so HideTutorialBubble can stop
    // whichever is running.
    _tutTextPulse = Tween::Scale(_tutorialBubbleText, 1, 0.5f, Ease::OutBack).OnComplete(*this, [this] {
        _tutTextPulse = Tween::Scale(_tutorialBubbleText, 1.2f, 0.6f, Ease::InOutSine).Loop(Cycle::Yoyo);
    });
}

void CustomerController::HideTutorialBubble() {
    _tutBubbleSequence.Stop();
    _tutTextPulse.Stop();
    _tutorialBubbleMeat->SetActive(false);
    _tutorialBubbleText->SetActive(false);
}

Routine CustomerController::CallNowAndThen() {
    while (!_hasLeft) {
        co_await Seconds{Random().Between(2, 6)};
        // `_hasLeft` is tested again because the customer may have been served during the wait.
        // Outside trading the call is skipped, but the loop goes on.
        if (!_hasLeft && GameplayManager::Instance->CurrentState() == GameState::Trading)
            SoundController::PlaySound(_customerSoundType);
    }
}
