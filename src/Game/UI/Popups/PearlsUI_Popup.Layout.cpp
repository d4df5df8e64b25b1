/*
 * Builds the counter, the layer in which the pearls fly, and the template they are made from.
 */
#include "Game/UI/Popups/PearlsUI_Popup.h"

#include "Game/UI/Hud.h"

void PearlsUI_Popup::BuildLayout() {
    Object& counter = Hud::PearlCounter(Hud::SafeLayer(Host()));
    _txtPearls = Skin::Caption(counter, "txtPearls");
    // Relies on the icon being the counter's first child.
    _targetPearlIcon = counter.Children().front()->SetName("targetPearlIcon");
    // The pill would cut the shop button below it in half.
    Skin::Picture(counter, "plus", "ui/button_plus", {-22, 0, Anchor::RIGHT}, {80, 80});

    _effectContainer = Skin::Layer(Host(), "effectContainer");
    _flyingPearlPrefab = {"flyingPearl", [](Object& root) -> Image& {
                              return root.SetSize({160, 160}).Add<Image>(Sprite::Load("ui/pearl"));
                          }};
    // Replaces the class's default of 100.
    _scatterRadius = 210;
}
