#include "Game/UI/Items/FishCollectionItem.h"

#include "Game/UI/Skin.h"

void FishCollectionItem::BuildLayout() {
    _bgLocked = Sprite::Load("ui/card_locked");
    _bgNormal = Sprite::Load("ui/card");
    _bgSelected = Sprite::Load("ui/card_selected");

    _btnClick = Skin::IconButton(Host().SetSize(SIZE), "btnClick", "ui/card", {}, SIZE);
    _btnClick->disabledSprite = _bgLocked;
    _bgFrameImage = _btnClick->Face();
    Object& window = Skin::Group(_btnClick, "window", {0, 30}, {146, 98});
    _iconImage = Skin::Icon(window, "iconImage", "", {}, {});
    _iconImage->Host().Stretch();
    _nameText = Skin::Text(_btnClick, "nameText", "", {0, -32}, {156, 32}, Skin::DarkText(25));
    _starList = Skin::StarRow(_btnClick, "starList", {0, -61}, 30);
    _notiObject = Skin::Badge(_btnClick, "notiObject");
}

// A long fish starts at its window's left edge, at the window's full height. The window is laid aslant and cut to the
// fish's shape, so that all of the fish stays on the card.
void FishCollectionItem::UseWideLayout() {
    constexpr float LENGTH = 176;
    const Vec2 picture = _iconImage->sprite.Size();
    Object& icon = _iconImage->Host();
    icon.Parent()->SetSize(picture * LENGTH / picture.x).SetRotation(20);
    icon.SetAnchors(Anchor::BOTTOM_LEFT, Anchor::TOP_LEFT).SetPivot(Anchor::LEFT).SetExtraSize({LENGTH, 0});
    _iconImage->preserveAspect = false;
}
