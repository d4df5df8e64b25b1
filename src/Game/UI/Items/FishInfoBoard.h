/*
 * Declares a board that keeps its two resting positions and the slide between them. BuildLayout
 * comes first, since the other methods use what it creates.
 */
#pragma once

#include "Game/Utils/Prelude.h"

#include <vector>

struct FishData;

// Tells about one species. It slides out from behind the collection's panel.
class FishInfoBoard : public Component {
public:
    void BuildLayout(float hiddenX, float shownX);

    void ResetToHidden();
    void ShowInfo(const FishData& data);

private:
    void UpdateUI(const FishData& data);

    Ref<Image> _imgFishIcon;
    Ref<Label> _txtFishName;
    Ref<Label> _txtDescription;
    Ref<Label> _txtSize;
    Ref<Label> _txtCatchCount;
    std::vector<Ref<Object>> _starList;
    float _hiddenX = 0;
    float _shownX = 0;
    float _duration = 0.3f;

    Tween _animSequence;
    // Set as soon as the first slide starts, not when it ends.
    bool _isShown = false;
};
