#pragma once

#include "Game/UI/BaseUIView.h"
#include "Game/Utils/EventBus/Events.h"
#include "Game/Utils/Prelude.h"

#include <vector>

// What the popups of the two cooking games share: the counters, the way out, the banner's move, and layers that are
// sorted among the sprites of the cooking scene. The layers step down while another blocking popup covers this one.
class BaseCookingPopup : public BaseUIView {
public:
    void Show() override;
    void Hide() override;

    int OrderInLayer() const { return SortingOrder(); }

protected:
    // The first layer lies that far above the popup's own canvas, and each further one a step higher.
    explicit BaseCookingPopup(int layerOffset) : _layerOffset(layerOffset) {}

    void OnCreate() override;

    Object& AddLayer(Object& layer);
    // Adds the layer for the controls, with the back button and the counters on it.
    Object& BuildControlsLayer();

    void ReOrderCanvases();
    void FlattenCanvases();
    void AskToLeave(Action onStay = {});

    Ref<Button> _btnBack;

private:
    void SortLayers(int firstOffset, int step);
    void SinkBelow(const BaseUIView& cover);
    void OnBlockingPopupsChanged();
    void OnInventoryChanged(const OnInventoryChangedEvent& event);

    int _layerOffset;
    std::vector<Ref<Canvas>> _reOrderList;
    Ref<Label> _txtFishBag;
    Ref<Label> _txtMeat;
};
