#pragma once

#include "Game/UI/BaseUIView.h"
#include "Game/Utils/Prelude.h"

#include <queue>

// The banner that announces a first catch and then flies to the collection button. Banners take turns.
class NewFish_Popup : public BaseUIView {
public:
    static void AddToQueue(Sprite icon);

    void Show() override;
    void Hide() override;

private:
    static void ShowNextInQueue();

    void BuildLayout() override;
    void OnCreate() override;

    void SetupInternal(Sprite icon);
    void PlaceAlongFlight(float t);
    void Finish();

    static inline PerRun<std::queue<Sprite>> s_waitingQueue;
    static inline PerRun<bool> s_isSequenceRunning;

    Ref<Image> _imgFishIcon;
    Ref<Image> _imgBoard;
    Ref<Object> _title;
    Ref<Object> _targetCollectionPos;
    Vec2 _defaultBoardLocalPos;
};
