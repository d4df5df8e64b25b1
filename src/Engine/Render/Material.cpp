/*
 * Turns property names into ids, and lets Has decide by the material's effect whether a read or a
 * write of such an id counts.
 */
#include "Engine/Render/Material.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

namespace {

constexpr Material::PropertyId PROGRESS{1};
constexpr Material::PropertyId SHINE_COLOR{2};

} // namespace

Material::PropertyId Material::Property(std::string_view name) {
    if (name == "_Progress")
        return PROGRESS;
    if (name == "_ShineColor")
        return SHINE_COLOR;
    throw std::invalid_argument(fmt::format("No material has a property {}", name));
}

bool Material::Has(PropertyId id) const {
    // Grill has the progress alone, Shine has the progress and the colour, and Plain and Additive
    // have neither.
    return (id == PROGRESS && _effect == Effect::Grill) ||
           ((id == PROGRESS || id == SHINE_COLOR) && _effect == Effect::Shine);
}

Color Material::GetColor(PropertyId id) const {
    // PROGRESS also reads as clear here, even on a Shine material, since it is no colour.
    return id == SHINE_COLOR && Has(id) ? _shineColor : Color::Clear();
}

void Material::Set(PropertyId id, float value) {
    if (id == PROGRESS && Has(id))
        _progress = value;
}

void Material::Set(PropertyId id, Color value) {
    if (id == SHINE_COLOR && Has(id))
        _shineColor = value;
}

} // namespace Engine
