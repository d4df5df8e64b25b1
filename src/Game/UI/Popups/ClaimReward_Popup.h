#pragma once

#include "Game/UI/PanelPopup.h"
#include "Game/Utils/Prelude.h"

#include <optional>
#include <string>

// Pays the pearls of a chest, a customer or a collection milestone: once, or twice over for a rewarded ad.
class ClaimReward_Popup : public PanelPopup {
public:
    void Show() override;
    void Hide() override;

    // Offers one reward, which is paid at most once. `onSuccess` runs when the pearls have landed.
    void Setup(std::optional<std::string> chestID, int amount, bool isCustomer, Action onSuccess);
    // After Setup. Runs with the payment, so that what it records is saved together with the pearls.
    void SetPaidCallback(Action onPaid) { _onPaidCallback = std::move(onPaid); }
    // Runs once, at the next hide.
    void SetCloseCallback(Action onClosed) { _onCloseCallback = std::move(onClosed); }

private:
    void BuildLayout() override;
    void OnCreate() override;

    void OnClaimButton();
    void OnClaimX2Button();
    void AddReward(int amount, bool showInter);
    void OnPearlsLanded(bool showInter);
    void SetClaimable(bool claimable);

    Ref<Button> _claimBtn;
    Ref<Button> _claimX2Btn;
    Ref<Label> _pearlsNumber;
    int _baseAmount = 0;
    bool _isCustomer = false;
    Action _onClaimSuccessCallback;
    std::optional<std::string> _chestID;
    Action _onPaidCallback;
    Action _onCloseCallback;
    // Exists until the reward is paid. It owns the request for an ad, whose answer is thus dropped after that.
    std::optional<Entity> _offer;
};
