/*
 * Declares the daily reward popup, whose cells, rewards and day index all share the range 0 to
 * DAYS - 1.
 */
#pragma once

#include "Game/UI/PanelPopup.h"
#include "Game/Utils/Data/Upgrades.h"

#include <array>
#include <optional>

class DailyRewardItem;

// The seven-day calendar. Each local date allows one claim, which moves it on by one day; missed days cost nothing.
class DailyReward_Popup : public PanelPopup {
public:
    void Show() override;
    void Hide() override;

private:
    static constexpr std::size_t DAYS = 7;

    void BuildLayout() override;
    void BuildCalendar(Object& board);
    void OnCreate() override;
    void OnFocus(bool focused) override;

    static std::optional<UpgradeType> TrackRaisedOn(std::size_t day);
    static std::size_t NextDay();
    void CheckDailyStatus();
    void UpdateUI();
    void StartIdleSway();

    void OnClaim();
    void GiveReward(std::size_t day);
    void OnClose();
    void OnDebugNextDay();

    // Pearls by day index. The entries at 2 and 6 are paid only when that day's upgrade track is
    // already at its maximum.
    std::array<int, DAYS> _coinRewards{100, 200, 1500, 400, 500, 600, 3500};
    std::array<Ref<DailyRewardItem>, DAYS> _items;
    Ref<Button> _btnClose;
    Ref<Button> _btnClaim;
    Ref<Label> _txtClaim;
    Ref<Button> _btnDebugReset;

    // Cached by CheckDailyStatus and cleared by OnClaim. It does not follow the date by itself.
    bool _canClaimToday = false;
    Tween _idleSequence;
};
