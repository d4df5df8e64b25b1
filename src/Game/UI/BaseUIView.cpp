/*
 * Finishes a newly added view; the canvas comes before BuildLayout, so a layout may already use
 * ViewCanvas.
 */
#include "Game/UI/BaseUIView.h"

BaseUIView& BaseUIView::Furnish(BaseUIView& view) {
    view._canvas = view.Host().SetName(view.TypeName()).Stretch().Add<Canvas>();
    view.BuildLayout();
    return view;
}
