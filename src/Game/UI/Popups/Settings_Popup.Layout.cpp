/*
 * Builds the settings panel with three switch rows of one pattern, and loads the two faces that
 * the switches share.
 */
#include "Game/UI/Popups/Settings_Popup.h"

#include "Game/UI/Skin.h"

#include <tuple>

namespace {

// Returns the row's switch and its dot.
std::pair<Ref<Button>, Ref<Object>> SwitchRow(Object& panel, const std::string& name, std::string_view caption,
                                              float y) {
    Object& row = Skin::Picture(panel, name, "ui/inset", {0, y}, {700, 140}).Host();
    // The row's name also picks its picture: "sound" loads "ui/icon_sound".
    Skin::Picture(row, "icon", "ui/icon_" + name, {80, 0, Anchor::LEFT});
    Skin::Text(row, "caption", caption, {-50, 2}, {300, 80}, Skin::DarkText(54, TextAlign::Left));
    Button& button = Skin::IconButton(row, name + "Btn", "ui/switch_on", {-125, 0, Anchor::RIGHT});
    // The dot is a child of the button, so its position is measured from the switch.
    return {button, Skin::Picture(button, name + "Dot", "ui/switch_dot")};
}

} // namespace

void Settings_Popup::BuildLayout() {
    Object& panel = BuildPanel("Settings", {840, 640});
    _onImage = Sprite::Load("ui/switch_on");
    _offImage = Sprite::Load("ui/switch_off");
    // Rows are 160 apart (155, -5, -165), which leaves 20 between rows that are 140 high.
    std::tie(_soundBtn, _soundDot) = SwitchRow(panel, "sound", "Sound", 155);
    std::tie(_musicBtn, _musicDot) = SwitchRow(panel, "music", "Music", -5);
    std::tie(_vibrationBtn, _vibrationDot) = SwitchRow(panel, "vibration", "Vibration", -165);
    _closeBtn = Skin::CloseButton(panel, "closeBtn");
}
