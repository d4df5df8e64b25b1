#pragma once

#include "Game/Gameplay/Layers.h"

#include <array>
#include <vector>

class FishingLine;

// The player's tool under water. It sinks or follows the stick, bounces off rocks, hurts the fish it touches, spends
// cable, leads the camera, and flies back to the rod when the cast ends.
class HookController : public Component {
public:
    static inline Ref<HookController> Instance;

    void StartFishing(int hookLevel, int lineLevel);
    void ForceRetract(bool isFullBag);
    // A paused hook neither moves nor spends cable, but still hurts a fish that swims into it.
    void SetPaused(bool isPaused);

    bool IsFishing() const { return _isActive; }

private:
    friend class SeaBuilder;

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnContactEnter(const Contact& contact) override { TryDealDamage(contact.other); }
    void OnContactStay(const Contact& contact) override { TryDealDamage(contact.other); }

    void Move();
    Vec2 StepOrBounce();
    void TurnAlongVelocity();
    void ReportDepthMilestones();
    void FollowWithCamera();
    void UpdateLight();
    void TryDealDamage(const Collider& target) const;

    void RetractHook(bool isFullBag);
    Routine RetractAfterBagFull();
    void ArriveHome(bool isFullBag);
    void SetArmed(bool armed);
    void PlayReel(AudioClip clip);

    float _autoSpeed = 3;
    float _joystickSpeed = 5;
    float _returnSpeed = 10;
    float _fullBagDelay = 1;
    Ref<Light> _hookLight;
    // What shows the light itself in the water: it brightens with the light.
    Ref<SpriteRenderer> _lightGlow;
    Ref<Object> _textVisualFull;
    float _minLightIntensity = 1.5f;
    float _maxLightIntensity = 7;
    float _lightStartDepthOffset = 20;
    float _smoothTime = 0.15f;
    Layers _obstacleLayer = Layer::ROCK;
    float _hookRadius = 0.5f;
    float _bounceFactor = 0.5f;
    Vec2 _colliderOffset{};
    std::array<int, 9> _damageByLevel{100, 135, 170, 205, 250, 310, 370, 440, 500};
    std::array<int, 9> _lineByLevel{25, 50, 75, 100, 125, 150, 175, 200, 225};
    bool _enableCameraFollow = true;
    Vec2 _camOffset{0, 2};
    float _camSmoothSpeed = 4;
    Vec2 _minCameraBounds{-20, -100};
    Vec2 _maxCameraBounds{20, 0};
    Ref<Collider> _hookCollider;
    Ref<FishingLine> _fishingLine;
    Ref<AudioSource> _hookAudio;
    AudioClip _releaseSound;
    AudioClip _retractSound;
    std::vector<float> _depthMilestones;

    bool _isActive = false;
    bool _isRetracting = false;
    bool _isPaused = false;
    bool _isAtRest = true;
    std::vector<bool> _triggeredMilestoneIndices;
    float _maxCableLength = 0;
    float _currentCableUsage = 0;
    int _damage = 0;
    Vec2 _lastPosition{};
    Vec2 _initialPosition{};
    Vec2 _offsetFromRodTip{};
    Vec2 _currentVelocity{};
    Vec2 _velocitySmoothingRef{};
    Ref<Camera> _mainCamera;
};
