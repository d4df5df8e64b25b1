/*
 * Draws a species as a locked silhouette, a mystery or a known fish. Setup picks the look from its
 * two flags and keeps a pointer to the data, from which Reveal later takes the name.
 * SetSelectedState then changes nothing but the frame.
 */
#include "Game/UI/Items/FishCollectionItem.h"

#include "Game/UI/Skin.h"
#include "Game/Utils/Data/FishData.h"

void FishCollectionItem::Setup(const FishData& data, bool isUnlocked, bool isNewDiscovery,
                               ClickCallback onClickCallback) {
    _data = &data;
    _onItemClicked = std::move(onClickCallback);
    _isUnlocked = isUnlocked;
    _isMystery = isUnlocked && isNewDiscovery;

    const bool isKnown = isUnlocked && !isNewDiscovery;
    _bgFrameImage->sprite = isKnown ? _bgNormal : _bgLocked;
    _btnClick->interactable = isUnlocked;
    _iconImage->sprite = data.fishUpSize;
    _iconImage->color = isKnown ? Color::White() : Color::Black();
    // The wide layout measures the sprite, so the icon must have been assigned by now.
    if (data.id.ends_with("13") || data.id.ends_with("15"))
        UseWideLayout();
    Skin::ShowStars(_starList, data.stars);
    _nameText->SetText(isKnown ? data.fishName : "");
    _notiObject->SetActive(_isMystery);
}

void FishCollectionItem::Reveal() {
    if (!std::exchange(_isMystery, false))
        return;
    _notiObject->SetActive(false);
    Tween::Tint(_iconImage, Color::White(), 1);
    _nameText->SetText(_data->fishName);
}

void FishCollectionItem::SetSelectedState(bool isSelected) {
    // This also replaces the locked frame, which Reveal leaves on a fish it has uncovered.
    if (_isUnlocked)
        _bgFrameImage->sprite = isSelected ? _bgSelected : _bgNormal;
}
