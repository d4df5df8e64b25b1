/*
 * Counts the knife's hits on one scale and decides whether it comes off or tears. Setup works out
 * the hits needed and clears the last outcome, so it must run before each round. Either outcome
 * marks the scale as processed, which ends further hits, and publishes an event. A scale that
 * comes off also flies away and deactivates itself.
 */
#include "Game/Gameplay/CoreLoop/CookFish/ScaleController.h"

#include "Game/Gameplay/CoreLoop/CookFish/KnifeController.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Game/Utils/EventBus/Events.h"

#include <cmath>

namespace {

constexpr float TEAR_CHANCE = 0.5f;
constexpr float FLIGHT_DURATION = 1;

} // namespace

void ScaleController::OnEnable() {
    // Wriggle takes a remainder by the number of sprites, so it must not start with none.
    if (_scaleType != ScaleType::Worm || _wormSprites.empty())
        return;
    _animCoroutine.Stop();
    _animCoroutine = StartRoutine(Wriggle());
}

void ScaleController::Setup(int scaleHardness, int knifeLevel, float maxSpeed) {
    _scaleHardness = _scaleType == ScaleType::Default ? scaleHardness : _fixedHardness;
    // Rounded up: hardness 5 with knife level 2 takes 3 hits. A level below 1 counts as 1, which
    // avoids dividing by zero.
    _hitsRequired =
        static_cast<int>(std::ceil(static_cast<float>(_scaleHardness) / static_cast<float>(std::max(1, knifeLevel))));
    _limitSpeed = maxSpeed;
    _isProcessed = false;
    _currentHits = 0;
    _renderer->color = Color::White();
    _collider->SetEnabled(true);
}

void ScaleController::SetOrder(int order) {
    _renderer->sorting.order = _scaleType == ScaleType::Default ? order : order + 1;
}

void ScaleController::OnHitByKnife(KnifeController& knife, bool isMovingRight, float knifeSpeed) {
    // Strokes to the left, or with no sideways motion, have no effect at all, not even a buzz.
    if (_isProcessed || !isMovingRight)
        return;
    const bool isDefault = _scaleType == ScaleType::Default;
    knife.PlayHapticFeedback(isDefault);
    // Parasites never tear. For a plain scale, about half of the hits above the limit do, however
    // many hits it has already taken.
    if (isDefault && knifeSpeed > _limitSpeed && Random().Value() < TEAR_CHANCE) {
        FailScale();
        return;
    }
    Tween::ShakePosition(*this, {0.5f, 0.5f}, 0.2f);
    // The present hit is included, so a scale that needs 3 comes off on the third.
    if (++_currentHits >= _hitsRequired)
        SuccessScale();
}

void ScaleController::MarkProcessed() {
    _isProcessed = true;
    _animCoroutine.Stop();
    _collider->SetEnabled(false);
}

// A torn scale stays on the fish in the fail colour, but can no longer be hit.
void ScaleController::FailScale() {
    MarkProcessed();
    _renderer->color = _failColor;
    EventBus::Publish(OnScaleProcessedEvent{false});
    Tween::ShakeRotation(*this, 15, 0.3f);
}

void ScaleController::SuccessScale() {
    MarkProcessed();
    EventBus::Publish(OnScaleProcessedEvent{true});

    const Vec2 direction = Random().Direction();
    const float distance = Random().Between(2, 3);
    Tween::LocalPosition(*this, Host().LocalPosition() + direction * distance, FLIGHT_DURATION);
    Tween::Rotation(*this, Random().Between(-180, 180), FLIGHT_DURATION);
    Tween::Scale(*this, 1.5f, FLIGHT_DURATION);
    // All four tweens last equally long, so the object is switched off when the flight is over
    // too.
    Tween::Alpha(_renderer, 0, FLIGHT_DURATION).OnComplete(*this, [this] { SetActive(false); });
}

Routine ScaleController::Wriggle() {
    for (std::size_t frame = 0; !_isProcessed; frame = (frame + 1) % _wormSprites.size()) {
        _renderer->sprite = _wormSprites[frame];
        co_await Seconds{_wormAnimSpeed};
    }
}
