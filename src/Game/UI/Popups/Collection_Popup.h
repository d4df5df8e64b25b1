/*
 * Declares a popup that pairs a grid of fish items and an info board with a star bar and its
 * milestone chests. The bar, the star label and the chests are separate references, so a change in
 * the star total has to reach all of them.
 */
#pragma once

#include "Game/UI/PanelPopup.h"
#include "Game/Utils/Data/StarMilestones.h"

#include <array>

class FishCollectionItem;
class FishInfoBoard;
struct FishData;

// The album of all species. Revealing a newly caught one earns its stars, and the stars unlock chests of pearls.
class Collection_Popup : public PanelPopup {
public:
    void Show() override;
    void Hide() override;

private:
    struct MilestoneChestUI {
        Ref<Button> btnClaim;
        Ref<Object> lightObj;
        Ref<Image> chestImage;
        Tween shakeTween;
    };

    void BuildLayout() override;
    void BuildStarTrack(Object& panel);
    void BuildGrid(Object& panel);
    void OnCreate() override;

    void RefreshCollection();
    void OnItemClicked(FishCollectionItem& clickedItem);
    void MarkSeen(const FishData& fish);
    void PlayStarFlyEffect(Vec2 startPos, int count, Action onComplete);

    void UpdateProgressAnim();
    void UpdateProgressUI(float starVal);
    static void CheckMilestoneReward(int oldVal, int newVal);
    void UpdateChestsState(int currentStars);
    void OnChestClicked(int index);
    void OnClose();

    Ref<Object> _contentContainer;
    Template<FishCollectionItem> _itemPrefab;
    Ref<Button> _btnClose;
    Ref<FishInfoBoard> _infoBoard;
    Ref<Image> _imgProgressFill;
    Ref<Label> _txtStarCount;
    Template<Image> _starFlyPrefab;
    Ref<Object> _effectContainer;
    // One entry for each star milestone. The size comes from STAR_MILESTONES, so adding a
    // milestone there lengthens this array at compile time.
    std::array<MilestoneChestUI, STAR_MILESTONES.size()> _chestUIs;
    Sprite _iconClosed;
    Sprite _iconOpened;

    Ref<FishCollectionItem> _currentSelectedItem;
    Tween _countUp;
    // A float, like the argument of UpdateProgressUI, so the displayed total can pass through
    // fractions while it counts up.
    float _shownStars = 0;
};
