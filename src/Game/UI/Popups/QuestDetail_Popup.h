#pragma once

#include "Game/UI/BaseUIView.h"
#include "Game/Utils/Prelude.h"

// The board of the current quest, where it is claimed or skipped for ads. It flies out of the quest card and back
// into it, and the hook waits while it is open.
class QuestDetail_Popup : public BaseUIView {
public:
    // Also during the closing flight.
    static bool IsActive() { return static_cast<bool>(s_active); }

    void Show() override;
    void Hide() override;

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnEnable() override { s_active = *this; }
    void OnDisable() override { s_active = nullptr; }

    void RefreshUI();
    Vec2 ClosedPosition() const;

    void OnClose();
    void OnClaim();
    void OnAdsCompleteClicked();
    void OnAdsStateChange(bool isShowing);
    void OnAdEarned();
    void OnNextQuestClicked();

    void DisableOffers();
    void CompleteAndClaim();
    void Claim();
    void PlayFlyPearlEffect(Vec2 startPos, int amount);

    static inline Ref<QuestDetail_Popup> s_active;

    Ref<Object> _mainBoard;
    Ref<Object> _closePositionRef;
    Ref<Label> _txtTitle;
    Ref<Label> _txtClaimBtn;
    Ref<Image> _imgFish1;
    Ref<Image> _imgFish2;
    Ref<Button> _btnClaim;
    Ref<Button> _btnAdsComplete;
    Ref<Label> _txtAdsBtn;
    Ref<Button> _btnClose;
    Ref<Button> _btnNextQuest;

    Vec2 _defaultAnchoredPos;
    bool _isWaitingForAd = false;
};
