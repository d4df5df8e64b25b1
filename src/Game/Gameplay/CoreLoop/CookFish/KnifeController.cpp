/*
 * Moves the knife with the pointer and passes the blade's contacts on to the scales. Each frame it
 * first follows the pointer, then measures the step since the last frame, and the resulting speed
 * and direction are what a scale is told on contact. Setup supplies the camera and turns
 * interaction on, so nothing moves by hand before it. In tutorial mode the frame update stands
 * still and a looping tween moves the knife instead.
 */
#include "Game/Gameplay/CoreLoop/CookFish/KnifeController.h"

#include "Game/Gameplay/CoreLoop/CookFish/ScaleController.h"
#include "Game/UI/Popups/Gameplay/ScaleCleaning_Popup.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Vibration.h"

namespace {

// Nearer the camera than the scales, so that a press over both picks the knife.
constexpr float KNIFE_DEPTH = -5;
constexpr float MAX_TILT = 45;

// The cleaning popup does not count as cover, since the knife is used while it is on top.
bool IsCoveredByPopup() {
    const Ref<BaseUIView> top = UIManager::Instance()->GetTopBlockingPopup();
    return top && !dynamic_cast<ScaleCleaning_Popup*>(top.Get());
}

} // namespace

void KnifeController::OnCreate() {
    Host().SetDepth(KNIFE_DEPTH);
    if (!_blade)
        Log::Error("KnifeController cần có một Collider hình hộp hoặc đa giác để nhận thao tác chạm!");
}

void KnifeController::Setup(int knifeLevel) {
    _knifeLevel = knifeLevel;
    _isInteracting = true;
    // Needed before Park, which falls back to a fixed place when there is no camera.
    _cam = Camera::Main;
    // A pointer that is already down will count as a new press on the next frame handled.
    _wasPressed = false;
    Park(0.1f);
    SetActive(true);
}

void KnifeController::StopInteraction() {
    _isInteracting = false;
    _isDragging = false;
    SetActive(false);
}

void KnifeController::SetSortingOrder(int order) {
    _knifeRenderer->sorting.order = order;
}

// The last position is set along with the new one, so the jump is not measured as a fast stroke.
void KnifeController::Park(float viewportX) {
    _lastPosition = _cam ? _cam->ViewportToWorld({viewportX, 0.5f}) : Vec2{-6.5f, 0};
    Host().SetPosition(_lastPosition);
    LetGo();
}

void KnifeController::LetGo() {
    _currentSpeed = 0;
    _currentDeltaX = 0;
    _isDragging = false;
}

void KnifeController::OnFrame() {
    if (_isTutorialMode || !_isInteracting || !_cam)
        return;
    // A time step of zero would also break the division for the speed below.
    if (IsCoveredByPopup() || Time::Delta() <= 0) {
        LetGo();
        return;
    }
    FollowPointer();

    // Measured after the knife has moved: 0.5 units in 0.02 seconds is a speed of 25.
    const Vec2 position = Host().Position();
    _currentDeltaX = position.x - _lastPosition.x;
    _currentSpeed = Distance(position, _lastPosition) / Time::Delta();
    _lastPosition = position;
    Tilt();
}

void KnifeController::FollowPointer() {
    const bool isPressed = Pointer::IsPressed();
    const Vec2 point = _cam->ScreenToWorld(Pointer::Position());
    if (!isPressed) {
        _isDragging = false;
    } else if (!_wasPressed) {
        // Only the first frame of a press can pick up the knife. Sliding onto it with the pointer
        // already down does nothing.
        const Collider* pressed = Physics::ColliderAt(point);
        _isDragging = pressed && pressed->Host().IsWithin(Host());
        // Keeps the grabbed spot under the pointer, instead of the knife's origin jumping there.
        _dragOffset = Host().Position() - point;
    }
    _wasPressed = isPressed;

    if (_isDragging) {
        const Rect view = _cam->View();
        Host().SetPosition(glm::clamp(point + _dragOffset, view.min + _screenMargin, view.max - _screenMargin));
    }
}

void KnifeController::Tilt() {
    const bool isMoving = _currentSpeed > 0.1f;
    // A step of 0.5 to the right leans the knife by -15 degrees, and from 1.5 on the lean stays at
    // 45 either way.
    const float lean = isMoving ? std::clamp(_currentDeltaX * -30, -MAX_TILT, MAX_TILT) : 0;
    // It leans into a stroke twice as fast as it rights itself at rest.
    Host().SetRotation(LerpAngle(Host().Rotation(), lean, Time::Delta() * (isMoving ? 20.0f : 10.0f)));
}

// Contacts come before OnFrame, so the speed and the direction are still those of the move that caused them.
void KnifeController::OnContactEnter(const Contact& contact) {
    if (!_isInteracting || &contact.own != _blade.Get())
        return;
    if (auto* scale = contact.other.Host().Find<ScaleController>())
        scale->OnHitByKnife(*this, _currentDeltaX > 0, _currentSpeed);
}

void KnifeController::PlayHapticFeedback(bool isDefault) {
    if (Time::RealNow() - _lastVibrateTime < VIBRATION_COOLDOWN)
        return;
    _lastVibrateTime = Time::RealNow();
    Vibration::Vibrate(isDefault ? 30 : 40);
    SoundController::PlaySound(isDefault ? SoundType::Scaling_ScaleDefault : SoundType::Scaling_ScaleParasite);
}

void KnifeController::SetTutorialMode(bool active) {
    _isTutorialMode = active;
    if (active)
        return;
    // The tween must stop before the knife is parked, or it would carry the knife off again. The
    // rotation and alpha are then put back for normal play.
    _tutMoveTween.Stop();
    Park(0.15f);
    Host().SetRotation(0);
    SetKnifeAlpha(1);
}

void KnifeController::PlayTutorialAnim(Vec2 start, Vec2 end, float duration) {
    if (!_isTutorialMode)
        return;
    _tutMoveTween.Stop();
    SetKnifeAlpha(0.8f);
    Host().SetPosition(start);
    _lastPosition = start;
    // Each round starts over from the first point rather than running backwards.
    _tutMoveTween = Tween::Position(*this, end, duration, Ease::InOutQuad).Loop(Cycle::Restart);
}

void KnifeController::SetKnifeAlpha(float alpha) {
    _knifeRenderer->color.a = alpha;
}
