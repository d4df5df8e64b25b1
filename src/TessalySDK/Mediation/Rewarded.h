#pragma once

#include "TessalySDK/Mediation/FullScreenFormat.h"

namespace TessalySDK {

// The rewarded format: an ad that the player chooses to watch.
class Rewarded : public FullScreenFormat {
public:
    Rewarded();

    void InitializeRewardedAds() { Start(); }
    // Completes with true when the reward is earned, and not at all when the ad is closed before that.
    void ShowRewarded(Completion callBack);

private:
    std::vector<std::string> AdUnitIds() const override;
    void OnDisplayed() override;
    void OnRewardReceived() override;
    void OnHidden() override;
};

} // namespace TessalySDK
