/*
 * Turns touches into a handle position, from which Direction is derived. Press and drag both go
 * through Drag, and release puts the handle back in the centre. MoveHandle sets the stored
 * position and the picture together, so the two always agree.
 */
#include "Game/UI/Items/UI_Joystick.h"

#include "Game/UI/Skin.h"

void UI_Joystick::BuildLayout(Vec2 center) {
    Host().Add<Image>().color = Color::Clear();
    _canvasGroup = Host().Add<CanvasGroup>();
    _background =
        Skin::Picture(*this, "background", "ui/joystick_base", {center.x, center.y, Anchor::BOTTOM_LEFT}, {300, 300});
    _handle = Skin::Picture(_background, "handle", "ui/joystick_handle", {}, {140, 140});
}

void UI_Joystick::OnCreate() {
    Instance = *this;
    onDown.Add(*this, &UI_Joystick::Drag);
    onDrag.Add(*this, &UI_Joystick::Drag);
    onUp.Add(*this, [this](Vec2) { MoveHandle({}); });
    SetVisible(false);
}

void UI_Joystick::SetVisible(bool isVisible) {
    // Clearing the lock here means that a stick shown again never starts out locked.
    _isLocked = false;
    _canvasGroup->alpha = isVisible ? 1 : 0;
    _canvasGroup->catchesTouches = isVisible;
    _canvasGroup->interactable = isVisible;
    MoveHandle({});
}

void UI_Joystick::SetLocked(bool isLocked) {
    _isLocked = isLocked;
    _canvasGroup->alpha = isLocked ? 0.5f : 1;
    if (isLocked)
        MoveHandle({});
}

void UI_Joystick::Drag(Vec2 screenPoint) {
    // The point is taken relative to the base and cut to the range: a touch 250 to the right moves
    // the handle 100, so Direction is 1 long.
    if (!_isLocked)
        MoveHandle(ClampLength(ScreenCanvas::ScreenToLocal(_background, screenPoint), _handleRange));
}

void UI_Joystick::MoveHandle(Vec2 position) {
    _position = position;
    _handle->SetAnchoredPosition(position);
}
