#pragma once

#include "Game/Utils/Prelude.h"

// Makes its rectangle cover the parent's while keeping its own shape.
class UIFillScreenScaler : public Component {
public:
    static inline const Vec2 DEFAULT_NATIVE_SIZE{1080, 1920};

    Vec2 contentNativeSize = DEFAULT_NATIVE_SIZE;

    void ScaleToFill();

private:
    void OnEnable() override { ScaleToFill(); }
};
