/*
 * Builds one day's card in the daily rewards, sized from its own object, and keeps references to
 * the parts that Setup later fills in and switches.
 */
#include "Game/UI/Items/DailyRewardItem.h"

#include "Game/UI/Anim/RotateAndPulseEffect.h"
#include "Game/UI/Skin.h"

// The object must have its final size before this call, as every box is worked out from it once.
void DailyRewardItem::BuildLayout(std::string_view pearlsPicture, bool givesLevel) {
    const Vec2 size = Host().Size();
    // A card 300 by 460 gives a prize box of 240 by 320. On one 560 tall the height would be 420,
    // so it is held at 370.
    const Vec2 prizeBox = {size.x - 60, std::min(size.y - 140, 370.0f)};
    const Skin::Spot caption{0, 50, Anchor::BOTTOM};
    const Vec2 captionBox{size.x - 44, 54};

    _objActiveBG = Skin::Picture(Host(), "objActiveBG", "ui/card", {}, size);
    // Kept so that Setup can go back to the plain card after showing the selected one.
    _defaultBG = _objActiveBG->sprite;
    _currentDayBG = Sprite::Load("ui/card_selected");
    _objLight = Skin::Picture(Host(), "objLight", "ui/rays", {}, Vec2(size.x - 30)).Host().SetActive(false);
    _objLight->Add<RotateAndPulseEffect>(8.0f);
    _txtDay = Skin::Text(Host(), "txtDay", "", {0, -44, Anchor::TOP}, captionBox, Skin::DarkText(38));

    Object& content = Skin::Layer(Host(), "contentGroup");
    // Fading this group dims the prize and its caption, but not the day's name or the check mark,
    // which lie outside it.
    _contentGroup = content.Add<CanvasGroup>();
    Object& pearls = Skin::Layer(content, givesLevel ? "objMaxLevel" : "pearls");
    Skin::Icon(pearls, "pile", pearlsPicture, {0, 4}, prizeBox);
    _txtAmount = Skin::Text(pearls, "txtAmount", "", caption, captionBox, Skin::DarkText(42));
    // A level reward has two faces: the stamped pearls for a track at its maximum, and the
    // level-up otherwise. For other rewards _objMaxLevel stays unset, which is how Setup knows
    // there is nothing to switch.
    if (givesLevel) {
        _objMaxLevel = pearls;
        Skin::Icon(pearls, "stamp", "ui/stamp_max", {-62, -98, Anchor::TOP_RIGHT}, {104, 62});
        _objLevelUp = Skin::Layer(content, "objLevelUp");
        _imgLevelIcon = Skin::Icon(_objLevelUp, "imgLevelIcon", "", {0, 4}, prizeBox);
        Skin::Text(_objLevelUp, "caption", "+1 level", caption, captionBox, Skin::DarkText(42));
    }
    _objCheckmark = Skin::Picture(Host(), "objCheckmark", "ui/icon_check", {0, 4}, {120, 120});
}
