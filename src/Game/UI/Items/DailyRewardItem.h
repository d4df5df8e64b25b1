#pragma once

#include "Game/Utils/Prelude.h"

enum class DailyItemState { Claimed, Current, Locked };

// One day of the daily reward's calendar.
class DailyRewardItem : public Component {
public:
    // A day that gives a level shows its pearls only once that track is at its highest.
    void BuildLayout(std::string_view pearlsPicture, bool givesLevel);

    void Setup(int dayIndex, int amount, DailyItemState state, bool isTodayClaimed, bool isMaxLevel);
    // Only for a day that gives a level.
    void SetLevelIcon(Sprite icon) { _imgLevelIcon->sprite = icon; }

private:
    Ref<Label> _txtDay;
    Ref<Label> _txtAmount;
    Ref<Object> _objCheckmark;
    Ref<Image> _objActiveBG;
    Sprite _currentDayBG;
    Sprite _defaultBG;
    Ref<Object> _objLight;
    Ref<CanvasGroup> _contentGroup;
    // These three are empty on a day of pearls.
    Ref<Object> _objMaxLevel;
    Ref<Object> _objLevelUp;
    Ref<Image> _imgLevelIcon;
};
