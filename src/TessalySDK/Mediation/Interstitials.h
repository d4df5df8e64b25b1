#pragma once

#include "TessalySDK/Mediation/FullScreenFormat.h"

namespace TessalySDK {

// The interstitial format, which keeps its ads the remote interval apart in game time.
class Interstitials : public FullScreenFormat {
public:
    Interstitials();

    void InitializeInterstitialAds() { Start(); }
    // Completes with true once the ad has been closed.
    void ShowInterstitial(Completion callBack);

    bool IsInterLoaded() const { return IsLoaded() && IsReady(); }
    bool IsTimeValid() const;
    float TimeInter() const { return _timeInter; }
    void ResetInterTimer() { _timeInter = 0; }

private:
    void OnFrame() override;

    std::vector<std::string> AdUnitIds() const override;
    void OnDisplayed() override;
    void OnHidden() override;

    float _timeInter = 0;
};

} // namespace TessalySDK
