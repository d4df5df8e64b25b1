#pragma once

#include "Game/UI/BaseUIView.h"
#include "Game/Utils/Prelude.h"

// A copy of the pearl counter that lies above the popups, and the pearls that fly into it while it counts up.
class PearlsUI_Popup : public BaseUIView {
public:
    // The amount has been added to the player's pearls already.
    void PlayFlyEffect(Vec2 startWorldPos, int amountToAdd, Action onAllFinished);
    void UpdatePearlText(int value);

private:
    void BuildLayout() override;
    void OnCreate() override;

    void FlyPearl(int index, int count, Vec2 start, Action onLanded);

    Ref<Label> _txtPearls;
    Ref<Object> _targetPearlIcon;
    Ref<Object> _effectContainer;
    Template<Image> _flyingPearlPrefab;
    int _pearlCount = 4;
    float _scatterRadius = 100;
};
