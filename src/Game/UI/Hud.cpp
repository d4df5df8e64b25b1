/*
 * Builds the shared edge pieces from Skin's parts, so every view that asks for one gets the same
 * layout.
 */
#include "Game/UI/Hud.h"

#include "Game/Utils/UI/SafeArea.h"

Object& Hud::SafeLayer(Object& view) {
    Object& layer = Skin::Layer(view, "safeArea");
    layer.Add<SafeArea>();
    return layer;
}

Object& Hud::PearlCounter(Object& safeLayer) {
    return Skin::Counter(safeLayer, "pearlFrame", "ui/pearl", {205, COUNTERS_Y, Anchor::TOP_LEFT}, 300, 50);
}
