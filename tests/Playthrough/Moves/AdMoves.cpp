/*
 * Gets a test past full-screen ads: waits for the notice or overlay to come and go, so the next
 * move finds the screen free again.
 */
#include "Playthrough/Moves/AdMoves.h"

namespace Moves {

bool CloseAd(Playtest& game) {
    if (game.IsOpen("AdBreak_Popup")) {
        game.WaitUntil([&] { return !game.IsOpen("AdBreak_Popup"); });
        game.Wait(0.6f);
    }
    if (!game.Find("AdOverlay"))
        return false;
    game.TapWhenReady("AdOverlay/btnClose");
    game.WaitUntil([&] { return !game.Find("AdOverlay"); });
    return true;
}

void WatchRewardedAd(Playtest& game) {
    game.WaitUntil([&] { return game.Find("AdOverlay") != nullptr; });
    game.Wait(5.2f);
    CloseAd(game);
}

} // namespace Moves
