#include "Game/UI/Popups/PearlsUI_Popup.h"

#include "Game/UI/Skin.h"

void PearlsUI_Popup::BuildLayout() {
    Object& counter = Skin::Counter(Host(), "pearlFrame", "ui/pearl", {205, -70, Anchor::TOP_LEFT}, 300);
    _txtPearls = Skin::Caption(counter, "txtPearls");
    _targetPearlIcon = counter.Children().front()->SetName("targetPearlIcon");

    _effectContainer = Skin::Layer(Host(), "effectContainer");
    _flyingPearlPrefab = {"flyingPearl", [](Object& root) -> Image& {
                              return root.SetSize({160, 160}).Add<Image>(Sprite::Load("ui/pearl"));
                          }};
    _scatterRadius = 130;
}
