#pragma once

#include "Game/Gameplay/CoreLoop/GameState.h"
#include "Game/UI/BaseUIView.h"
#include "Game/Utils/EventBus/Events.h"
#include "Game/Utils/Prelude.h"

#include <queue>

class UI_Joystick;

// The screen of the game itself: the counters, the joystick, the zones' start buttons and the line gauge.
class Gameplay_Screen : public BaseUIView {
public:
    static inline Ref<Gameplay_Screen> Instance;

    void BuildLayout();
    void Show() override;

    // The joystick's sideways deflection, from -1 to 1.
    float UIInputDirection() const;
    void SetupJoystickForState(GameState state);
    void SetJoystickInteractable(bool isInteractable);

    void Tutorial_SetUIState(bool showJoy, bool showButtons, bool showStats);
    void Tutorial_SetJoystick(bool active);
    void Tutorial_ShowFishBagOnly();
    void Tutorial_ShowMeatFrame();
    void Tutorial_ShowPearlFrame();
    void Tutorial_ShowJoystickHint(bool show);
    void Tutorial_ShowFishingHint(bool show);
    void Tutorial_ShowCookingHint(bool show);
    void Tutorial_ShowTradingHint(bool show);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    void CheckShowDaily();
    void ShowZoneButton(InteractionZoneType zone);
    void StartLowLineWarning();
    void StopLowLineWarning();
    Image& TakeFlyingFish();

    void OnClickStartFishing();
    void OnClickStartCooking();
    void OnClickStartTrading();
    void OnClickLinkToShop();
    void OnClickRetract();

    void OnPearlChanged(const OnCurrencyChangedEvent& event);
    void OnInventoryChanged(const OnInventoryChangedEvent& event);
    void OnZoneChanged(const OnInteractZoneChangedEvent& event);
    void OnLineUpdate(const OnFishingLineUpdateEvent& event);
    void OnFishCaughtAnim(const OnFishCaughtEvent& event);

    Ref<Label> _txtPearls;
    Ref<Label> _txtFishBag;
    Ref<Label> _txtMeat;
    Ref<Object> _pearlFrame;
    Ref<Object> _fishBagFrame;
    Ref<Object> _meatFrame;
    Ref<Button> _fishingBtn;
    Ref<Button> _cookingBtn;
    Ref<Button> _tradingBtn;
    Ref<Button> _btnLinkToShop;
    Ref<Button> _btnRetract;
    Ref<UI_Joystick> _joystick;
    Ref<Image> _imgLineBar;
    Ref<Object> _fishingUIContainer;
    Template<Image> _flyingFishPrefab;
    Ref<Object> _vfxContainer;
    Ref<Object> _fishBag;
    Ref<Object> _tutJoystickHint;
    Ref<Object> _tutFishingHint;
    Ref<Object> _tutCookingHint;
    Ref<Object> _tutTradingHint;

    std::queue<Ref<Image>> _flyingFishPool;
    Vec2 _bagCenterPos;
    bool _isLowLineAnimPlaying = false;
    Tween _lowLineWarningSeq;
};
