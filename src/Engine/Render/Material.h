#pragma once

#include "Engine/Math.h"

#include <string_view>

namespace Engine {

// A way to draw a sprite, with its properties. It is a value: each renderer has a copy of its own.
class Material {
public:
    enum class Effect {
        Plain,
        Additive,
        // A bright band of "_ShineColor" that crosses the sprite as "_Progress" goes from 0 to 2.
        Shine,
        // Browns the sprite and sears it with the grate's stripes, as far as "_Progress" says, from 0 to 1.
        Grill,
    };

    enum class PropertyId : int {};
    // Throws for a name that no effect has.
    static PropertyId Property(std::string_view name);

    Material() = default;
    explicit Material(Effect effect) : _effect(effect) {}

    // A property that the effect lacks reads as nothing, and setting it does nothing.
    bool Has(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    void Set(PropertyId id, float value);
    void Set(PropertyId id, Color value);

private:
    friend class SpriteRenderer;

    Effect _effect = Effect::Plain;
    float _progress = 0;
    Color _shineColor = Color::Hex(0xfffbe6);
};

} // namespace Engine
