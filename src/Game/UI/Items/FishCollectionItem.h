/*
 * Declares a grid cell that shows one species and hands itself to a callback when it is clicked.
 * BuildLayout has to make the button before OnCreate subscribes to it. Setup then supplies the
 * data and the callback, and GetData may be called only after that.
 */
#pragma once

#include "Game/Utils/Prelude.h"

#include <vector>

struct FishData;

// One species in the collection: a locked silhouette, a mystery that waits to be revealed, or the fish itself.
class FishCollectionItem : public Component {
public:
    using ClickCallback = std::function<void(FishCollectionItem& item)>;

    static inline const Vec2 SIZE{194, 200};

    void BuildLayout();

    void Setup(const FishData& data, bool isUnlocked, bool isNewDiscovery, ClickCallback onClickCallback);
    void Reveal();
    void SetSelectedState(bool isSelected);

    const FishData& GetData() const { return *_data; }
    bool IsMystery() const { return _isMystery; }
    const std::vector<Ref<Object>>& GetStarTransforms() const { return _starList; }

private:
    void OnCreate() override { _btnClick->onClick.Add(*this, &FishCollectionItem::OnClickItem); }
    void OnClickItem() { _onItemClicked(*this); }

    void UseWideLayout();

    Ref<Button> _btnClick;
    Ref<Image> _bgFrameImage;
    Ref<Image> _iconImage;
    Ref<Label> _nameText;
    Ref<Object> _notiObject;
    std::vector<Ref<Object>> _starList;
    Sprite _bgLocked;
    Sprite _bgNormal;
    Sprite _bgSelected;

    // Not owned: the species given to Setup must outlive the cell.
    const FishData* _data = nullptr;
    ClickCallback _onItemClicked;
    bool _isUnlocked = false;
    // True from the Setup of an unlocked new discovery until Reveal.
    bool _isMystery = false;
};
