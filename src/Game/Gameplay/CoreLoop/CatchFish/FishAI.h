#pragma once

#include "Game/Gameplay/Layers.h"

#include <vector>

class FishHPBar;
class FishSpineAnimator;
struct FishData;

enum class FishState { Patrol, Fleeing, Panic, Dead };

// A fish in the sea. It patrols its home, steers around rocks, flees from the hook and dashes away when hit; with no
// health left it is caught.
class FishAI : public Component {
public:
    // Depths are positive numbers below y = 0.
    void Setup(const FishData& data, float minX, float maxX, float minDepth, float maxDepth);
    // Brings a caught fish back to life.
    void ResetState();
    // A sleeping fish is not simulated, steered or drawn.
    void SetDormantState(bool shouldSleep);
    void TakeDamage(int damage);

    // Null before Setup.
    const FishData* Data() const { return _data; }
    FishState State() const { return _currentState; }
    bool IsInvulnerable() const { return _isInvulnerable; }
    bool IsDead() const { return _currentState == FishState::Dead; }

private:
    friend class SeaBuilder;

    struct EscapePath {
        Vec2 direction;
        bool isClear;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

    void SwitchState(FishState state);
    void PickPatrolTarget() { _patrolTarget = Random().In(_home); }
    float NormalSpeed() const;
    bool IsHookAround() const;
    Vec2 AwayFromHook() const;

    void KickIfStuck();
    void Patrol();
    void Flee();
    void Swim(Vec2 move, float maxSpeed, float forceFactor);
    Vec2 CalculateMovementVector(Vec2 desired);
    void KeepNearHome();
    void FlipAndTilt();
    void TurnHead();
    void LevelOverhead();

    void StartleAndFlee();
    void ShowAlert();
    Routine StayInvulnerable();
    void EndInvulnerability();
    void SetAlpha(float alpha);
    Routine PanicDash();
    Routine BossEscape();
    EscapePath ScanForBossEscapePath() const;
    bool IsAboutToHitRock() const;
    void Dash(Vec2 direction);
    void CalmDown();
    void Die();

    const FishData* _data = nullptr;
    // Holds the sprites. Squashes go here, so that they never undo the fish's facing or resize its colliders.
    Ref<Object> _picture;
    std::vector<Ref<SpriteRenderer>> _renderers;
    // Holds the health bar and the alert mark, upright and unmirrored however the fish is turned.
    Ref<Object> _overhead;
    Ref<FishHPBar> _hpBar;
    Ref<Body> _rb;
    float _invulnerabilityDuration = 1.5f;
    float _panicForce = 10;
    float _startleForce = 6;
    float _calmDownTime = 3;
    float _boundaryPushForce = 25;
    Layers _obstacleLayer = Layer::ROCK;
    float _avoidDistance = 2.5f;
    float _castRadius = 0.6f;
    float _avoidanceCooldownTime = 0.3f;
    bool _isBoneFish = false;
    bool _isBoss = false;
    Ref<FishSpineAnimator> _spineAnimator;
    float _rootTurnSpeed = 4;
    bool _spriteFacesLeft = false;
    float _maxTiltAngle = 90;
    float _tiltSpeed = 8;
    Ref<ParticleEmitter> _bubbleFX;
    // Lies outside the fish, whose object is gone the moment it is caught.
    Ref<ParticleEmitter> _bubbleDieFX;
    Ref<Object> _alertIcon;
    Layers _hookLayer = Layer::HOOK;

    FishState _currentState = FishState::Patrol;
    float _fleeTimer = 0;
    Ref<Object> _hookTarget;
    Vec2 _patrolTarget{};
    Vec2 _initialAlertScale{};
    bool _isDormant = false;
    float _avoidanceTimer = 0;
    bool _isAvoidingObstacle = false;
    Vec2 _lastPos{};
    Vec2 _cachedAvoidanceDir{};
    float _stuckCheckTimer = 0;
    Rect _home{};
    int _currentHp = 0;
    bool _isInvulnerable = false;
    Tween _blinkTween;
    Tween _scaleTween;
    RoutineHandle _escape;
    float _bossScanRadius = 0;
};
