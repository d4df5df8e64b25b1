/*
 * Declares a view steered from two sides. Gameplay and tutorial code reach it through the static
 * instance and call the public methods, while the private handlers answer events and button
 * presses. The widget references are plain handles that those methods write to, and a small group
 * of fields at the end carries the state of the running animations.
 */
#pragma once

#include "Game/Gameplay/CoreLoop/GameState.h"
#include "Game/UI/BaseUIView.h"
#include "Game/Utils/EventBus/Events.h"
#include "Game/Utils/Motion.h"
#include "Game/Utils/Pool.h"
#include "Game/Utils/Prelude.h"

// Forward declarations are enough, as the header uses these classes only in a member pointer's
// type and in a Ref.
class GameplayManager;
class UI_Joystick;

// The screen of the game itself: the counters, the joystick, the zones' start buttons and the line gauge.
class Gameplay_Screen : public BaseUIView {
public:
    // Claimed in OnCreate, so it must not be relied on before the screen has been created.
    static inline Ref<Gameplay_Screen> Instance;

    void Show() override;

    // The joystick's sideways deflection, from -1 to 1.
    float UIInputDirection() const;
    void SetupJoystickForState(GameState state);
    void SetJoystickInteractable(bool isInteractable);

    void Tutorial_SetUIState(bool showJoy, bool showButtons, bool showStats);
    void Tutorial_SetJoystick(bool active);
    // Leaves the other two frames as they are. The bag stands alone only if they were hidden
    // before, as Tutorial_SetUIState does with showStats false.
    void Tutorial_ShowFishBagOnly() { _fishBagFrame->SetActive(true); }
    void Tutorial_ShowMeatFrame() { _meatFrame->SetActive(true); }
    void Tutorial_ShowPearlFrame() { _pearlFrame->SetActive(true); }
    void Tutorial_ShowJoystickHint(bool show) { Motion::ShowPulsingHint(_tutJoystickHint, show); }
    void Tutorial_ShowFishingHint(bool show) { Motion::ShowPulsingHint(_tutFishingHint, show); }
    void Tutorial_ShowCookingHint(bool show) { Motion::ShowPulsingHint(_tutCookingHint, show); }
    void Tutorial_ShowTradingHint(bool show) { Motion::ShowPulsingHint(_tutTradingHint, show); }

private:
    static constexpr float BAG_REST_SCALE = 0.8f;

    void BuildLayout() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    static void CheckShowDaily();
    void ShowZoneButton(InteractionZoneType zone);
    void StartLowLineWarning();
    void StopLowLineWarning();

    // Takes the session to start as a member pointer, so the three zone buttons share one handler.
    void OnClickStart(void (GameplayManager::*startSession)());
    static void OnClickLinkToShop();
    static void OnClickRetract();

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
    // The parent of the flying fish, whose local space _bagCenterPos is measured in.
    Ref<Object> _vfxContainer;
    Ref<Object> _fishBag;
    Ref<Object> _tutJoystickHint;
    Ref<Object> _tutFishingHint;
    Ref<Object> _tutCookingHint;
    Ref<Object> _tutTradingHint;

    // Holds the fish between flights. Each goes back when its sequence completes.
    Pool<Image> _flyingFishPool;
    Vec2 _bagCenterPos;
    // True from StartLowLineWarning until StopLowLineWarning. Only those two change it, together
    // with the sequence below.
    bool _isLowLineAnimPlaying = false;
    Tween _lowLineWarningSeq;
};
