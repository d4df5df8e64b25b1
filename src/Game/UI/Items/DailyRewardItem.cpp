/*
 * Shows a day's reward and state on the card that BuildLayout made, so it must come after it.
 */
#include "Game/UI/Items/DailyRewardItem.h"

void DailyRewardItem::Setup(int dayIndex, int amount, DailyItemState state, bool isTodayClaimed, bool isMaxLevel) {
    // Days are counted from zero, so index 0 reads "Day 1".
    _txtDay->SetText(fmt::format("Day {}", dayIndex + 1));
    _txtAmount->SetText(fmt::format("x{}", amount));
    if (_objMaxLevel) {
        _objMaxLevel->SetActive(isMaxLevel);
        _objLevelUp->SetActive(!isMaxLevel);
    }

    const bool isCurrent = state == DailyItemState::Current;
    const bool isClaimed = state == DailyItemState::Claimed;
    _objCheckmark->SetActive(isClaimed);
    _objLight->SetActive(isCurrent);
    // A claimed day keeps the selected card while isTodayClaimed is set, though without the light.
    _objActiveBG->sprite = isCurrent || (isClaimed && isTodayClaimed) ? _currentDayBG : _defaultBG;
    _contentGroup->alpha = isCurrent ? 1 : (isClaimed ? 0.7f : 0.5f);
}
