#pragma once

#include "Game/UI/BaseUIView.h"
#include "Game/Utils/Data/FishData.h"
#include "Game/Utils/Data/PlayerData.h"
#include "Game/Utils/Prelude.h"

#include <vector>

class TradingMeatItemUI;

// The tray of cooked meat. A tap on a dish throws it to the customer; a push on the joystick ends the trading.
class Trading_Popup : public BaseUIView {
public:
    void Show() override;
    void Hide() override;

    // Points at the first dish.
    void Tutorial_ShowMeatHint(bool show);

private:
    void BuildLayout() override;
    // Sizes the tray and its dishes so that this many fit between the joystick and the customer.
    void FitTray(int places);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnInventoryChanged();
    void RebuildTray();
    void AddDish(const CookedMeat& meat);
    TradingMeatItemUI& TakeFreeButton();
    void OnMeatTapped(TradingMeatItemUI& item, const CookedMeat& meat);
    void ShiftConveyor(TradingMeatItemUI& removed);
    void EndShift(TradingMeatItemUI& removed);
    void RestoreTray();
    void Close();
    void OnClosed();

    Ref<Object> _trayPanel;
    Ref<Object> _meatContentContainer;
    Template<TradingMeatItemUI> _meatItemPrefab;
    Ref<TiledImage> _conveyorBG;
    Ref<LayoutGroup> _layoutGroup;
    float _slideDuration = 0.4f;
    float _slideOffScreenX = 500;
    float _shiftDuration = 0.3f;
    Ref<Button> _nextCustomerBtn;
    Ref<Button> _cheatMeatBtn;
    Ref<Object> _tutMeatHint;

    std::vector<Ref<TradingMeatItemUI>> _meatButtons;
    std::vector<Ref<TradingMeatItemUI>> _activeOrderedItems;
    Vec2 _trayOriginalPos;
    bool _isClosing = false;
    // The tray is not rebuilt during a shift, which keeps the dish that is flying out from being reused.
    bool _isAnimatingConveyor = false;
    Tween _shiftEnd;
};
