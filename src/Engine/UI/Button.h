#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/PointerTarget.h"

#include <optional>

namespace Engine {

class Image;

// Clicks when it is pressed and then released over it. While it is held or disabled, it and its children are
// drawn to look so; their colours and scales are left alone.
class Button : public PointerTarget {
public:
    Signal<> onClick;
    bool interactable = true;
    // Shown in place of the image's sprite while the button is disabled. Without one the button is dimmed.
    Sprite disabledSprite;

    // Whether it is live and neither it nor a group above it is disabled.
    bool IsClickable() const;
    // The image on the button's own object.
    Image& Face() const;
    // How far it looks pressed in, from 0 to 1.
    float Depression() const;

private:
    DrawRole RoleInDrawing() const override { return DrawRole::Button; }
    void OnHeld(bool held) override;
    void OnTapped() override;

    bool _held = false;
    std::optional<double> _releasedAt;
};

} // namespace Engine
