/*
 * Credits pearls and plays their flight to the counter overlay. Grant changes the balance and then
 * calls Fly, which gathers everything that follows the landing in one action.
 */
#include "Game/UI/PearlPayout.h"

#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/UI/Popups/PearlsUI_Popup.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Data/DataManager.h"

namespace PearlPayout {

void Grant(Owner owner, Vec2 from, int amount, Action onLanded) {
    // Credited before the flight, so the payment does not depend on the overlay or the owner.
    Player().AddPearls(amount);
    DataManager::Ins->MarkDirty();
    Fly(owner, from, amount, std::move(onLanded));
}

void Fly(Owner owner, Vec2 from, int amount, Action onLanded) {
    const Ref<PearlsUI_Popup> overlay = UIManager::Instance()->ShowPopup<PearlsUI_Popup>(false);
    Action finish = [overlay, owner, onLanded = std::move(onLanded)] {
        if (overlay)
            UIManager::Instance()->HidePopup(*overlay);
        if (owner && onLanded)
            onLanded();
        if (GameplayManager::Instance)
            GameplayManager::Instance->NotifyDataChanged();
    };
    // With no overlay the action runs at once, so `onLanded` may be called before Fly returns.
    if (overlay)
        overlay->PlayFlyEffect(from, amount, std::move(finish));
    else
        finish();
}

} // namespace PearlPayout
