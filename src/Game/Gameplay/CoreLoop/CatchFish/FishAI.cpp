/*
 * Runs a fish as a state machine over a physics body. Patrol and Fleeing steer by force in
 * OnFrame, touching the hook turns the first into the second, and damage starts a routine that
 * holds the fish in Panic and sets its velocity directly. That routine hands back to Fleeing or
 * Patrol through CalmDown, unless the fish has died. Steering and dashes share
 * CalculateMovementVector and its short memory of the last obstacle avoided. Setup must come
 * before any damage, since the health and the caught event are read from its data.
 */
#include "Game/Gameplay/CoreLoop/CatchFish/FishAI.h"

#include "Game/Gameplay/CoreLoop/CatchFish/FishHPBar.h"
#include "Game/Gameplay/CoreLoop/CatchFish/FishSpineAnimator.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/FishData.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Game/Utils/Motion.h"

namespace {

constexpr float DEFAULT_SPEED = 3;
constexpr float FLEE_SPEED_FACTOR = 1.6f;
// Below this squared speed a fish has no heading to speak of.
constexpr float DRIFTING = 0.1f;
constexpr int SCAN_RAYS = 36;

} // namespace

// Life cycle

void FishAI::OnCreate() {
    _rb->SetDamping(_isBoneFish ? 0.8f : 1.5f);
    _rb->SetContinuous(true);
    // Recorded now because ShowAlert sets the scale to 0 and needs a size to grow back to.
    _initialAlertScale = _alertIcon->Scale();
    _alertIcon->SetActive(false);
    _bossScanRadius = _avoidDistance * 10;
}

void FishAI::OnDisable() {
    StopAllRoutines();
    _scaleTween.Stop();
    // StayInvulnerable was stopped before it could clean up after itself. Without this call the
    // fish would stay immune and might be left half transparent.
    EndInvulnerability();
    if (_picture)
        _picture->SetScale(1);
}

void FishAI::Setup(const FishData& data, float minX, float maxX, float minDepth, float maxDepth) {
    // Only the address is kept, so the data must outlive the fish's use of it.
    _data = &data;
    // Depth counts downwards and y upwards: depths 5 to 20 become y from -20 to -5, which is why
    // the maximum gives the lower corner.
    _home = {{minX, -maxDepth}, {maxX, -minDepth}};
    SetActive(true);
    ResetState();
}

void FishAI::ResetState() {
    // The shrink of a catch may still be running, and would take the fish away again.
    Tween::StopAll(Host());
    _currentHp = _data->maxHp;
    _hookTarget = nullptr;
    _fleeTimer = 0;
    EndInvulnerability();
    SetDormantState(false);
    // Waking returns early for a fish that was not asleep, so a caught one, whose simulation Die
    // switched off, needs this line.
    _rb->SetSimulated(true);
    _rb->SetVelocity({});
    Host().SetScale(1).SetRotation(0);
    _hpBar->ResetBar();
    SwitchState(FishState::Patrol);
}

void FishAI::SetDormantState(bool shouldSleep) {
    // Stores the new value and compares the old one, so a repeated call does nothing.
    if (std::exchange(_isDormant, shouldSleep) == shouldSleep)
        return;
    if (shouldSleep)
        _rb->SetVelocity({});
    _rb->SetSimulated(!shouldSleep);
    SetEnabled(!shouldSleep);
    if (_spineAnimator)
        _spineAnimator->SetEnabled(!shouldSleep);
    Host().SetHidden(shouldSleep);
    // Sleep has stopped the dash, and nothing else would ever end the panic.
    if (shouldSleep && _currentState == FishState::Panic)
        SwitchState(FishState::Patrol);
}

void FishAI::SwitchState(FishState state) {
    _currentState = state;
    if (state != FishState::Patrol)
        return;
    PickPatrolTarget();
    _alertIcon->SetActive(false);
}

// Steering

void FishAI::OnFrame() {
    if (IsDead())
        return;
    // In Panic the escape routines own the velocity, so neither steering nor the kick may
    // interfere; turning and the push towards home go on.
    if (_currentState != FishState::Panic)
        KickIfStuck();
    if (_currentState == FishState::Fleeing)
        Flee();
    else if (_currentState == FishState::Patrol)
        Patrol();
    if (_isBoneFish)
        TurnHead();
    else
        FlipAndTilt();
    KeepNearHome();
    // Comes last because it cancels the rotation and mirroring that were set just above.
    LevelOverhead();
}

float FishAI::NormalSpeed() const {
    return _data ? _data->normalSpeed : DEFAULT_SPEED;
}

bool FishAI::IsHookAround() const {
    return _hookTarget && _hookTarget->IsActiveInHierarchy();
}

Vec2 FishAI::AwayFromHook() const {
    // Reads the target unchecked, so callers must make sure there is one.
    return Normalized(Host().Position() - _hookTarget->Position());
}

void FishAI::KickIfStuck() {
    _stuckCheckTimer += Time::Delta();
    if (_stuckCheckTimer <= 0.5f)
        return;
    // A fleeing fish that has moved less than 0.1 since the last check, about half a second ago,
    // is knocked in a random direction.
    if (_currentState == FishState::Fleeing && Distance(Host().Position(), _lastPos) < 0.1f)
        _rb->AddImpulse(Random().Direction() * 10.0f);
    _stuckCheckTimer = 0;
    _lastPos = Host().Position();
}

void FishAI::Patrol() {
    Swim(CalculateMovementVector(Normalized(_patrolTarget - Host().Position())), NormalSpeed(), 50);
    if (Distance(Host().Position(), _patrolTarget) < 1)
        PickPatrolTarget();
}

void FishAI::Flee() {
    _fleeTimer -= Time::Delta();
    // The hook is tested before AwayFromHook uses it; one that has gone inactive ends the flight
    // early.
    if (!IsHookAround() || _fleeTimer <= 0) {
        SwitchState(FishState::Patrol);
        return;
    }
    const Vec2 move = CalculateMovementVector(AwayFromHook());
    // While avoiding an obstacle, a bone fish is pushed more gently than the usual 60 and the
    // others harder.
    const float avoidingFactor = _isBoneFish ? 20 : 80;
    Swim(move, NormalSpeed() * FLEE_SPEED_FACTOR, _isAvoidingObstacle ? avoidingFactor : 60);
}

void FishAI::Swim(Vec2 move, float maxSpeed, float forceFactor) {
    // At speed 3, factor 50 and 60 frames a second the force is 2.5 for a full-length direction.
    // The clamp below also trims speed left over from a dash or a startle.
    _rb->AddForce(move * maxSpeed * forceFactor * Time::Delta());
    _rb->SetVelocity(ClampLength(_rb->Velocity(), maxSpeed));
}

Vec2 FishAI::CalculateMovementVector(Vec2 desired) {
    // During the cooldown the remembered direction is returned whatever the caller wants, without
    // a new cast. Callers that need a fresh answer set the timer to 0 first.
    if (_avoidanceTimer > 0) {
        _avoidanceTimer -= Time::Delta();
        return _cachedAvoidanceDir;
    }
    const auto hit = Physics::CastCircle(Host().Position(), _castRadius, desired, _avoidDistance, _obstacleLayer);
    _isAvoidingObstacle = hit.has_value();
    if (!hit)
        return desired;

    // Swimming along (1, 0) into a surface with normal (-1, 0) reflects to (-1, 0). The random
    // part keeps repeated bounces from following the same line.
    _cachedAvoidanceDir = Normalized(Normalized(glm::reflect(desired, hit->normal)) + Random().Between(-0.2f, 0.2f));
    // A bone fish takes only four fifths of the turn: from 0 towards 90 degrees it heads for 72.
    if (_isBoneFish)
        _cachedAvoidanceDir = DirectionOf(LerpAngle(AngleOf(desired), AngleOf(_cachedAvoidanceDir), 0.8f));
    _avoidanceTimer = _avoidanceCooldownTime;
    // The old target lies behind the obstacle or near it, so patrol goes on to another.
    if (_currentState == FishState::Patrol)
        PickPatrolTarget();
    return _cachedAvoidanceDir;
}

void FishAI::KeepNearHome() {
    const Vec2 position = Host().Position();
    if (_home.Contains(position))
        return;
    // An axis that is within bounds gives 0, so the push acts only where the fish is outside: at x
    // 7 with a limit of 5 it is -1 along x.
    const Vec2 push = glm::sign(glm::clamp(position, _home.min, _home.max) - position);
    _rb->AddImpulse(push * _boundaryPushForce * Time::Delta());
    if (_currentState == FishState::Patrol)
        PickPatrolTarget();
}

void FishAI::FlipAndTilt() {
    const Vec2 velocity = _rb->Velocity();
    const float artFacing = _spriteFacesLeft ? -1 : 1;
    // At low horizontal speed the last facing is kept, so that drifting does not make the fish
    // flicker between sides.
    if (std::abs(velocity.x) > 0.1f)
        Host().SetScale({Sign(velocity.x) * artFacing, 1});

    float target = 0;
    if (SquaredLength(velocity) > DRIFTING) {
        // The angle is measured as if swimming right, then mirrored for left. Velocity (-1, 1)
        // gives 45, or the limit if that is lower, and a target of the same size below zero.
        const float tilt = std::clamp(AngleOf({std::abs(velocity.x), velocity.y}), -_maxTiltAngle, _maxTiltAngle);
        target = tilt * Sign(Host().Scale().x) * artFacing;
    }
    Host().SetRotation(LerpAngle(Host().Rotation(), target, Time::Delta() * _tiltSpeed));
}

void FishAI::TurnHead() {
    const Vec2 velocity = _rb->Velocity();
    if (SquaredLength(velocity) < DRIFTING)
        return;
    const float turn = DeltaAngle(Host().Rotation(), AngleOf(velocity) + (_spriteFacesLeft ? 180.0f : 0.0f));
    const bool isTurning = std::abs(turn) > 30;
    _spineAnimator->SetTurningState(isTurning);

    float rate = _rootTurnSpeed * 100;
    if (_isBoss && _currentState == FishState::Panic)
        rate *= 3;
    else if (isTurning)
        rate *= 1.5f;
    // Wrapped to the range around 0 so that the test against 90 holds: 190 becomes -170. Past 90
    // either way the height is mirrored, or the fish would swim belly up.
    const float angle = DeltaAngle(0, Host().Rotation() + MoveTowards(0, turn, rate * Time::Delta()));
    Host().SetRotation(angle).SetScale({1, std::abs(angle) > 90 ? -1 : 1});
}

void FishAI::LevelOverhead() {
    const Vec2 mirror = glm::sign(Host().Scale());
    // The same mirroring twice cancels out. A mirrored parent also reverses its child's rotation,
    // so with scale (-1, 1) and rotation 20 the local rotation must be 20, not -20.
    _overhead->SetScale(mirror).SetRotation(-Host().Rotation() * mirror.x * mirror.y);
}

// Meeting the hook

void FishAI::OnContactEnter(const Contact& contact) {
    Object& other = contact.other.Host();
    const bool isHook = (other.layer & _hookLayer) != 0 || other.tag == "Player";
    // Touches on the fish's solid colliders do not count, only those on its trigger.
    if (!contact.own.IsTrigger() || !isHook)
        return;
    if (_currentState == FishState::Patrol) {
        _hookTarget = other;
        StartleAndFlee();
    } else if (_currentState == FishState::Fleeing) {
        // A fish already fleeing gets its full time again, without a second startle. In Panic the
        // touch is ignored.
        _hookTarget = other;
        _fleeTimer = _calmDownTime;
    }
}

void FishAI::StartleAndFlee() {
    // Forces a new cast for the impulse below. The state is changed before that too, as the cast
    // would pick a patrol target in Patrol.
    _avoidanceTimer = 0;
    _currentState = FishState::Fleeing;
    _fleeTimer = _calmDownTime;
    _isAvoidingObstacle = false;
    ShowAlert();

    _scaleTween.Stop();
    _picture->SetScale({1.4f, 0.6f});
    _scaleTween = Tween::Scale(_picture, 1.0f, 0.3f, Ease::OutElastic);
    // Multiplying by the mass makes the change of speed the same for light and heavy fish.
    _rb->AddImpulse(CalculateMovementVector(AwayFromHook()) * _startleForce * _rb->Mass());
}

void FishAI::ShowAlert() {
    _alertIcon->SetActive(true).SetScale(0);
    Tween::Scale(_alertIcon, _initialAlertScale, 0.3f, Ease::OutBack);
    Tween::ShakeRotation(_alertIcon, 60, 0.5f);
    Tween::Delay(_alertIcon, 1.5f, [this] { _alertIcon->SetActive(false); });
}

void FishAI::TakeDamage(int damage) {
    if (IsDead() || _isInvulnerable)
        return;
    SoundController::PlaySound(SoundType::Fishing_OnTouchFish);
    _currentHp -= damage;
    _hpBar->UpdateHP(_currentHp, _data->maxHp);
    if (_currentHp <= 0) {
        Die();
        return;
    }
    StartRoutine(StayInvulnerable());
    // A second hit may come while an escape is still running, and two routines would fight over
    // the velocity and the state.
    _escape.Stop();
    _escape = StartRoutine(_isBoss ? BossEscape() : PanicDash());
}

Routine FishAI::StayInvulnerable() {
    _isInvulnerable = true;
    _scaleTween.Stop();
    _scaleTween = Motion::Squash(_picture);
    _blinkTween.Stop();
    // The blinking has no end of its own; EndInvulnerability stops it and restores full opacity.
    _blinkTween =
        Tween::Value(*this, 1, 0.3f, 0.15f, Ease::Linear, [this](float alpha) { SetAlpha(alpha); }).Loop(Cycle::Yoyo);
    co_await Seconds{_invulnerabilityDuration};
    EndInvulnerability();
}

void FishAI::EndInvulnerability() {
    _isInvulnerable = false;
    _blinkTween.Stop();
    SetAlpha(1);
}

void FishAI::SetAlpha(float alpha) {
    for (const Ref<SpriteRenderer>& renderer : _renderers)
        if (renderer)
            renderer->color.a = alpha;
}

Routine FishAI::PanicDash() {
    _currentState = FishState::Panic;
    _avoidanceTimer = 0;
    // The hook may be unset if the damage came without a touch, so a random direction stands in.
    Dash(CalculateMovementVector(_hookTarget ? AwayFromHook() : Random().Direction()));
    _bubbleFX->Play();
    co_await Seconds{0.15f};
    SoundController::PlaySound(SoundType::Fishing_FishDash);
    co_await Seconds{0.35f};
    CalmDown();
}

Routine FishAI::BossEscape() {
    _currentState = FishState::Panic;
    _avoidanceTimer = 0;
    _isAvoidingObstacle = false;
    _bubbleFX->Play();
    co_await Seconds{0.1f};
    SoundController::PlaySound(SoundType::Fishing_FishDash);

    while (!IsDead()) {
        const EscapePath path = ScanForBossEscapePath();
        Dash(path.direction);
        // A clear path is followed for 0.4 seconds and ends the escape. Any other is a stopgap,
        // dropped for a new scan after about 0.1 seconds or when rock is near.
        if (path.isClear) {
            co_await Seconds{0.4f};
            CalmDown();
            break;
        }
        // Even with a rock right ahead it waits a frame, so that it dashes at most once in each.
        const bool isBlockedAtOnce = IsAboutToHitRock();
        float watched = 0;
        do {
            watched += Time::Delta();
            co_await NextFrame{};
        } while (!isBlockedAtOnce && watched < 0.1f && !IsAboutToHitRock());
    }
}

// The first clear ray decides: it is an exit if it leads away from the hook. Failing one, the longest ray will do.
FishAI::EscapePath FishAI::ScanForBossEscapePath() const {
    // Without a hook the boss keeps to its present course, and failing that to a random one.
    Vec2 away = _hookTarget ? AwayFromHook() : Normalized(_rb->Velocity());
    if (away == Vec2{})
        away = Random().Direction();

    Vec2 best{};
    // Below any real distance, so that even a hit at distance 0 yields a direction.
    float bestDistance = -1;
    for (int i = 0; i < SCAN_RAYS; ++i) {
        const Vec2 direction = DirectionOf(static_cast<float>(i) * 360 / SCAN_RAYS);
        const auto hit = Physics::CastRay(Host().Position(), direction, _bossScanRadius, _obstacleLayer);
        // With away at (-1, 0), a clear first ray along (1, 0) gives -1, so it is returned as no
        // exit and the boss scans again after a short dash.
        if (!hit)
            return {direction, glm::dot(away, direction) > 0};
        if (hit->distance > bestDistance) {
            best = direction;
            bestDistance = hit->distance;
        }
    }
    return {best, false};
}

bool FishAI::IsAboutToHitRock() const {
    return Physics::CastRay(Host().Position(), Normalized(_rb->Velocity()), _castRadius * 1.5f, _obstacleLayer)
        .has_value();
}

void FishAI::Dash(Vec2 direction) {
    _rb->SetVelocity(direction * _panicForce);
}

void FishAI::CalmDown() {
    // Die does not stop the escape routine, which would otherwise bring a caught fish back to
    // Patrol.
    if (IsDead())
        return;
    SwitchState(IsHookAround() ? FishState::Fleeing : FishState::Patrol);
    // The timer stood still during Panic, so without a refill the flight could end on its first
    // frame.
    _fleeTimer = _calmDownTime;
}

void FishAI::Die() {
    // Ends the blinking first, so that the fish shrinks away at full opacity.
    EndInvulnerability();
    _currentState = FishState::Dead;
    _rb->SetVelocity({});
    _rb->SetSimulated(false);
    _bubbleDieFX->Host().SetPosition(Host().Position());
    _bubbleDieFX->Play();
    _hpBar->Hide();
    _alertIcon->SetActive(false);
    // Published before the shrink starts; the object goes inactive only when that ends, 1.1
    // seconds later.
    EventBus::Publish(OnFishCaughtEvent{_data->id, *this});
    Tween::Scale(*this, 0.0f, 1.1f).OnComplete(*this, [this] { SetActive(false); });
}
