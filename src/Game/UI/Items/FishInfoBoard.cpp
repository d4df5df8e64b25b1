/*
 * Slides the board out with a species' facts, and back in first when it is already out. `_isShown`
 * chooses between the two, and `_animSequence` holds the one slide that may be running.
 */
#include "Game/UI/Items/FishInfoBoard.h"

#include "Game/UI/Skin.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/FishData.h"

void FishInfoBoard::ResetToHidden() {
    // A slide left running would go on moving the board after the reset.
    _animSequence.Stop();
    _isShown = false;
    // Not drawn either, or it would show through the panel while that fades.
    Host().SetLocalX(_hiddenX).SetHidden(true);
}

void FishInfoBoard::ShowInfo(const FishData& data) {
    _animSequence.Stop();
    Host().SetHidden(false);
    const Sequence slide(*this);
    // The text changes while the board is tucked away. `data` is captured by reference, so it must
    // outlive the slide.
    if (std::exchange(_isShown, true))
        slide.Then(Tween::LocalX(*this, _hiddenX, _duration, Ease::InBack)).Call([this, &data] { UpdateUI(data); });
    else
        UpdateUI(data);
    _animSequence = slide.Then(Tween::LocalX(*this, _shownX, _duration, Ease::OutBack));
}

void FishInfoBoard::UpdateUI(const FishData& data) {
    _imgFishIcon->sprite = data.fishUpSize;
    _txtFishName->SetText(data.fishName);
    Skin::ShowStars(_starList, data.stars);
    _txtDescription->SetText(data.description);
    _txtSize->SetText(fmt::format("{}cm", data.size));
    _txtCatchCount->SetNumber(Player().GetCatchCount(data.id));
}
