#pragma once

#include "TessalySDK/Mediation/PlacedFormat.h"

#include <span>

namespace TessalySDK {

// The MREC format: a medium rectangle beside a popup.
class Mrec : public PlacedFormat {
public:
    Mrec() : PlacedFormat(AdFormat::Mrec) {}

    void InitializeMRecAds(std::span<const MrecPlacement> placements);
    void ShowMrecAtPosition(AdScreenPosition position);
    void HideAllMrecs() const;

private:
    void OnAdEvent(const AdEvent& event) override;
    void OnLoadFailed(const AdEvent& event);
};

} // namespace TessalySDK
