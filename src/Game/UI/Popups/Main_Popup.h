/*
 * Declares a menu whose layout creates the buttons and badges, whose checks set the badges from
 * the player's data, and whose slides answer to events. Switching a button on or off is separate
 * from sliding it: a hidden button keeps its position.
 */
#pragma once

#include "Game/UI/BaseUIView.h"
#include "Game/Utils/EventBus/Events.h"
#include "Game/Utils/Prelude.h"

#include <array>
#include <map>

// The menu buttons around the edge of the screen, with their badges. They make way while the player is fishing.
class Main_Popup : public BaseUIView {
public:
    void Show() override;

    // Applies to the upgrade button too, so a call to SetUpgradeBtnVisible(false) has to come
    // after this one to keep it hidden.
    void SetButtonsVisible(bool visible);
    void SetUpgradeBtnVisible(bool visible);
    void Tutorial_ShowUpgradeHint(bool show);

private:
    enum class Side { Left, Right };

    void BuildLayout() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;

    std::array<Ref<Button>, 6> Buttons() const;

    void UpdateAllNotis();
    void CheckDailyNoti();
    void CheckCollectionNoti();
    void CheckUpgradeNoti();

    void SlideButtonsOut();
    void SlideButtonsIn();
    static void SlideSingleButtonOut(Ref<Object> button, Side side, float offset);
    void RestoreSingleButton(Ref<Object> button);

    void OnGameStateChanged(const OnGameStateChangedEvent& event);
    void OnFishCaught(const OnFishCaughtEvent& event);
    void OnNewFishPopupOpen();
    void OnNewFishPopupComplete();

    Ref<Button> _btnSetting;
    Ref<Button> _btnShop;
    Ref<Button> _btnDaily;
    Ref<Button> _btnMap;
    Ref<Button> _btnCollection;
    Ref<Button> _btnUpgrade;
    Ref<Object> _notiDaily;
    Ref<Object> _notiCollection;
    Ref<Object> _notiUpgrade;
    Ref<Object> _tutUpgradeHint;
    // Filled in OnCreate, keyed by the object that carries the button, and read when one slides
    // back.
    std::map<const Object*, Vec2> _initialPositions;
};
