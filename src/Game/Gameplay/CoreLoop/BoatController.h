#pragma once

#include "Game/Gameplay/CoreLoop/GameState.h"
#include "Game/Utils/EventBus/Events.h"
#include "Game/Utils/Prelude.h"

#include <array>
#include <set>
#include <vector>

// The boat and the cook on its deck. It walks the cook, rocks the hull and announces the zone the cook stands in.
class BoatController : public Component {
public:
    // A stretch of the deck, both ends included.
    struct InteractionZone {
        InteractionZoneType type = InteractionZoneType::None;
        float minLocalX = 0;
        float maxLocalX = 0;
    };

    static inline Ref<BoatController> Instance;

    void PlayIntroAnimation();
    void MoveToGameplayPosition();
    // Levels the hull at once, and stops the cook.
    void ForceResetPhysics();
    float GetCharacterLocalX() const;
    InteractionZoneType CurrentZone() const { return _currentZone; }

    // A locked zone counts as no zone.
    void LockZone(InteractionZoneType type);
    void UnlockZone(InteractionZoneType type);
    void UnlockAllZones();

    void ForceHideLabels();
    void RestoreLabels();
    void ForceShowLabel(InteractionZoneType type);

    void ScriptMoveCharacterTo(float targetX, Action onComplete);
    void MoveCharacterToPosition(float targetX);
    void PlayAlertAnim(Action action);
    // Faces the cook to the right, at full size.
    void ResetCharacter();

private:
    friend class DeckBuilder;

    struct ZoneLabel {
        InteractionZoneType zone = InteractionZoneType::None;
        Ref<Object> object;
        Ref<SpriteRenderer> picture;
        Vec2 restPosition;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void FollowGameState();
    void Walk();
    void CheckZone(bool force);
    void UpdateTiltTarget();
    void UpdateHull();
    void BobCharacter();
    void UpdateLabels();
    float RestScaleX() const;
    void SquashToWalk();
    void SquashToStop();
    void StopStepping();

    Ref<Object> _boatTransform;
    Ref<Object> _character;
    Ref<SpriteRenderer> _charRenderer;
    Ref<Animator> _charAnimator;
    Ref<AudioSource> _charWalkingAudio;
    // Carries the speech bubble and the alert mark along with the cook, without the cook's mirroring and squashing.
    Ref<Object> _overhead;
    Ref<Object> _charAlertIcon;
    std::vector<InteractionZone> _zones;

    Ref<Object> _labelFishing;
    Ref<Object> _labelCooking;
    Ref<Object> _labelFeeding;
    float _labelBobSpeed = 2;
    float _labelBobAmount = 0.15f;
    float _activeAlpha = 1;
    float _inactiveAlpha = 0.4f;

    float _moveSpeed = 3;
    float _minWalkX = -5;
    float _maxWalkX = 5;
    float _tiltFactor = 1.2f;
    float _waveAmplitude = 2.5f;
    float _waveSpeed = 1.5f;
    float _smoothDampSpeed = 3;
    float _charSquashAmount = 0.8f;
    float _charBobSpeed = 3;
    float _charBobAmount = 0.08f;

    float _introWaitPosX = 5;
    float _gameplayPosX = 0;
    float _offScreenStartX = 15;
    float _animDurationToA = 2;
    float _animDurationToB = 1.5f;

    InteractionZoneType _currentZone = InteractionZoneType::None;
    std::set<InteractionZoneType> _lockedZones;
    GameState _lastKnownState = GameState::Idle;
    bool _isMoving = false;
    bool _isCutsceneMode = false;
    bool _shouldSimulatePhysics = false;
    std::array<ZoneLabel, 3> _labels;
    float _labelTimer = 0;
    float _initialCharLocalY = 0;
    Vec2 _initialCharScale{1, 1};
    float _currentRotZ = 0;
    float _targetBaseTilt = 0;
    float _charBobTimer = 0;
    Tween _charMoveSeq;
};
