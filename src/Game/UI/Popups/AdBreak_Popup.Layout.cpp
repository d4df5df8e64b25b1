#include "Game/UI/Popups/AdBreak_Popup.h"

#include "Game/UI/Skin.h"

void AdBreak_Popup::BuildLayout() {
    Object& panel = BuildBarePanel({760, 380});
    // Before the board, so that it rises from behind it.
    _mascotRect = Skin::Picture(panel, "mascotRect", "ui/mascot", {0, -190});
    Object& board = Skin::Panel(panel, "board", "", {0, -170}, {760, 380});
    Skin::Text(board, "title", "Ad break", {0, 50}, {620, 110}, Skin::DarkText(92));
    Skin::Text(board, "message", "Back on deck in a moment!", {0, -55}, {620, 70}, Skin::DarkText(48));
}
