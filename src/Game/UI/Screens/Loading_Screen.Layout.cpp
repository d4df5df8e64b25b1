#include "Game/UI/Screens/Loading_Screen.h"

#include "Game/UI/Anim/BlinkEffect.h"
#include "Game/UI/Skin.h"

// There is no backdrop: the logo hangs in the world's own sky, to the left of where the boat comes to wait.
void Loading_Screen::BuildLayout() {
    const Skin::Spot title{-510, -255, Anchor::TOP};
    Skin::Picture(*this, "glow", "ui/glow", title, {900, 560}).color.a = 0.7f;
    _logoImage = Skin::Picture(*this, "logoImage", "ui/logo", title, {765, 434});
    for (const Vec2& at : {Vec2{-330, 150}, {260, 175}, {385, 40}, {-400, -30}, {20, 215}})
        Skin::Picture(_logoImage, "sparkle", "ui/sparkle", {at.x, at.y}).Host().Add<BlinkEffect>();

    _loadingBarFill =
        Skin::ProgressBar(*this, "loadingBarFill", Skin::BarColor::Gold, {0, 110, Anchor::BOTTOM}, {912, 60});
    // Set from the left, so that the word stands still while its dots come and go.
    _loadingText = Skin::Text(*this, "loadingText", _baseText, {100, 190, Anchor::BOTTOM}, {400, 80},
                              Skin::LightText(60, TextAlign::Left));
}
