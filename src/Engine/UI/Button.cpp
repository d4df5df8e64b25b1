/*
 * Turns touches into clicks and tells how far the button looks pressed, springing back by the real
 * clock once the hold ends.
 */
#include "Engine/UI/Button.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"

namespace Engine {

namespace {

constexpr float SPRING_BACK_TIME = 0.1f;

} // namespace

bool Button::IsClickable() const {
    if (!IsLive() || !interactable)
        return false;
    for (const Object* object = &Host(); object; object = object->Parent())
        if (const auto* group = object->Find<CanvasGroup>(); group && group->IsLive() && !group->interactable)
            return false;
    return true;
}

Image& Button::Face() const {
    return Host().Get<Image>();
}

float Button::Depression() const {
    if (_held)
        return 1;
    // Runs from 1 down to 0: 0.025 after the release it is 0.75.
    return _releasedAt ? InverseLerp(SPRING_BACK_TIME, 0, static_cast<float>(Time::RealNow() - *_releasedAt)) : 0;
}

void Button::OnHeld(bool held) {
    // Noted only when a hold had taken effect, so a press on a disabled button causes no spring
    // back.
    if (_held && !held)
        _releasedAt = Time::RealNow();
    _held = held && IsClickable();
}

void Button::OnTapped() {
    if (IsClickable())
        onClick.Raise();
}

} // namespace Engine
