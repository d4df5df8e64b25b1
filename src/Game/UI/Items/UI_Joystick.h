#pragma once

#include "Game/Utils/Prelude.h"

// The on-screen stick that walks the cook and steers the hook. A touch anywhere on its object's rectangle moves it.
class UI_Joystick : public PointerTarget {
public:
    static inline Ref<UI_Joystick> Instance;

    // `center` is measured from the bottom left of that rectangle.
    void BuildLayout(Vec2 center);

    // At most 1 long; zero while the stick is released.
    Vec2 Direction() const { return _position / _handleRange; }
    // Also unlocks and centres it.
    void SetVisible(bool isVisible);
    // A locked stick is dimmed and stays in the centre.
    void SetLocked(bool isLocked);

private:
    void OnCreate() override;

    void Drag(Vec2 screenPoint);
    void MoveHandle(Vec2 position);

    Ref<Object> _background;
    Ref<Object> _handle;
    Ref<CanvasGroup> _canvasGroup;
    float _handleRange = 100;
    Vec2 _position;
    bool _isLocked = false;
};
