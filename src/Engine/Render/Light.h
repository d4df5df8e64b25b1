#pragma once

#include "Engine/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// A round light that drives back the Darkness around its object.
class Light : public Component {
public:
    Color color;
    // How far it reaches at intensity 1, in world units. A stronger light is brighter and reaches further.
    float radius = 3;
    float intensity = 1;

    // How much of the darkness it takes away at a point of the world, from 0 to 1.
    float StrengthAt(Vec2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
