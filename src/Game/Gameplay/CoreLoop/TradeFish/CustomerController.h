#pragma once

#include "Game/Utils/Audio/SoundSO.h"
#include "Game/Utils/Prelude.h"

enum class CustomerEntranceType { Default, FlyIn, RiseIn };

// A sea creature that comes to the boat with an order of meat. It eats, jumps for joy when it is full, and then
// waits to be sent off.
class CustomerController : public Component {
public:
    using CompleteCallback = std::function<void(CustomerController&, bool isHappy)>;
    using RewardCallback = std::function<void(CustomerController&)>;

    CustomerEntranceType entranceType = CustomerEntranceType::Default;

    // Makes its entrance. `currentCustomerIndex` is its number for the analytics.
    void Setup(Vec2 standPos, CompleteCallback onComplete, RewardCallback onRewardAction, float speedMultiplier,
               int initialMeat, int currentCustomerIndex, SoundType soundType);
    // Returns the part that it had no room for. A customer that has been served ignores meat and returns 0.
    int Feed(int meatAmount);
    void Leave(bool isHappy);
    void LeaveScript() { Leave(/*isHappy=*/true); }

    void ShowTutorialBubble();
    void HideTutorialBubble();

    int PearlReward() const { return _pearlRewardAmount; }
    bool IsFull() const { return _meatReceived >= _fixedMeatRequired; }
    int MeatStillNeed() const { return std::max(0, _fixedMeatRequired - _meatReceived); }
    Vec2 MouthPosition() const { return Host().Position() + _mouthOffset; }

private:
    friend class MarketBuilder;

    void Enter(Vec2 standPos, float duration);
    void UpdateOrderDisplay();
    void HideOrder();
    void StartIdle();
    void StopIdle();
    void Chew();
    void JumpForJoy();
    Routine CallNowAndThen();

    int _fixedMeatRequired = 50;
    int _pearlRewardAmount = 100;
    Ref<CanvasGroup> _bubbleCanvas;
    Ref<Image> _needFillImage;
    Ref<Label> _txtAmount;
    Ref<Object> _visualRoot;
    Vec2 _mouthOffset;
    float _floatDistance = 0.5f;
    float _floatDuration = 1.2f;
    float _idleSquashStrength = 0.05f;
    Ref<SpriteRenderer> _tutorialBubbleText;
    Ref<SpriteRenderer> _tutorialBubbleMeat;

    SoundType _customerSoundType = SoundType::Trading_CustomerSound_1;
    RoutineHandle _randomSoundRoutine;
    int _meatReceived = 0;
    Tween _idleSequence;
    Tween _tutBubbleSequence;
    Tween _tutTextPulse;
    CompleteCallback _onCompleteCallback;
    RewardCallback _onRewardCallback;
    // Served or leaving.
    bool _hasLeft = false;
    int _currentCustomerID = 0;
};
