#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// Fades, disables or lets touches through all the graphics on and below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool catchesTouches = true;

private:
    DrawRole RoleInDrawing() const override { return DrawRole::CanvasGroup; }
};

} // namespace Engine
