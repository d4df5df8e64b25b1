/*
 * Swaps in the tablet layout piece by piece, each behind its own override switch, when the
 * screen's aspect is below the threshold. SaveCurrentValues goes the other way and copies the
 * rectangle's layout into the same fields.
 */
#include "Game/Utils/UI/UIAspectRatioAdjuster.h"

void UIAspectRatioAdjuster::ApplyLayout() {
    if (Screen::Aspect() >= thresholdRatio)
        return;
    Object& rect = Host();
    if (overrideAnchor)
        rect.SetAnchors(tabletAnchorMin, tabletAnchorMax);
    if (overridePivot)
        rect.SetPivot(tabletPivot);
    if (overridePosition)
        rect.SetAnchoredPosition(tabletAnchoredPosition);
    if (overrideOffsets)
        rect.SetOffsets(tabletOffsetMin, tabletOffsetMax);
    if (overrideScale)
        rect.SetScale(tabletScale);
    Log::Info("[UIAdjuster] Tablet Mode Activated (Ratio: {:.2f}). Scale set to: ({}, {})", Screen::Aspect(),
              tabletScale.x, tabletScale.y);
}

void UIAspectRatioAdjuster::SaveCurrentValues() {
    const Object& rect = Host();
    tabletAnchorMin = rect.Anchors().min;
    tabletAnchorMax = rect.Anchors().max;
    tabletPivot = rect.Pivot();
    tabletAnchoredPosition = rect.AnchoredPosition();
    tabletOffsetMin = rect.Offsets().min;
    tabletOffsetMax = rect.Offsets().max;
    tabletScale = rect.Scale();
    // The offsets are saved too, but their switch stays as it was, so they take effect only if it
    // is on already or turned on separately.
    overrideAnchor = overridePivot = overridePosition = overrideScale = true;
    Log::Info("Đã lưu toàn bộ thông số hiện tại (Anchor, Pivot, Pos, Scale) vào mục Tablet Settings!");
}
