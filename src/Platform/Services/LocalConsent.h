#pragma once

#include "TessalySDK/Providers/ConsentProvider.h"

namespace Platform {

// Asks for consent with a form of our own, once, and keeps the answer in the preferences.
class LocalConsent : public TessalySDK::ConsentProvider {
public:
    // 1 for accepted, 0 for declined.
    static constexpr const char* ANSWER_KEY = "ad_consent";
    static constexpr int UNANSWERED = -1;

    void Update(const TessalySDK::ConsentRequest& /*request*/, Callback done) override { done({}); }
    void ShowFormIfRequired(Callback done) override;
    bool CanRequestAds() override;
};

} // namespace Platform
