/*
 * Builds a dish in code, fills it with a value and a picture, and animates its departure. Build
 * comes first, and Setup makes the dish active and clickable. After FlyOut, Settle restores the
 * opacity but leaves the position to the caller.
 */
#include "Game/UI/Items/TradingMeatItemUI.h"

#include "Game/UI/Skin.h"

TradingMeatItemUI& TradingMeatItemUI::Build(Object& root) {
    auto& item = root.SetSize(SIZE).Add<TradingMeatItemUI>();
    root.Add<Image>().color = Color::Clear();
    item._btn = root.Add<Engine::Button>();
    item._canvasGroup = root.Add<CanvasGroup>();
    Skin::Picture(root, "plate", "kitchen/plate", {0, 4}, {156, 127});
    item._imgMeat = Skin::Picture(root, "imgMeat", "ui/icon_meat", {0, 18});
    item._txtAmount = Skin::Text(root, "txtAmount", "0", {0, -40}, {140, 56}, Skin::LightText(50));
    item._maxWidth = 140;
    return item;
}

void TradingMeatItemUI::Setup(int amount, Sprite sprite, std::string fishId) {
    _txtAmount->SetNumber(amount);
    _currentFishID = std::move(fishId);
    if (sprite) {
        const Vec2 size = sprite.Size();
        _imgMeat->sprite = sprite;
        // Fits the picture into the limits without ever enlarging it: with a width limit of 140
        // and a height limit of 119, a 280 by 119 sprite is scaled by 0.5 to 140 by 59.5.
        _imgMeat->Host().SetSize(size * std::min({_maxWidth / size.x, _maxHeight / size.y, 1.0f}));
    }
    _btn->interactable = true;
    SetActive(true);
}

void TradingMeatItemUI::FlyOut() {
    _btn->interactable = false;
    Tween::AnchoredY(*this, Host().AnchoredPosition().y + 100, 0.3f);
    Tween::Alpha(_canvasGroup, 0, 0.3f);
}

void TradingMeatItemUI::Settle() {
    Tween::StopAll(Host());
    // The fade runs on the canvas group, so stopping the host's tweens is not enough.
    Tween::StopAll(_canvasGroup);
    _canvasGroup->alpha = 1;
    Host().SetRotation(0);
}
