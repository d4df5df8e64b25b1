#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace TessalySDK {

struct ConsentRequest {
    enum class Geography { Real, EEA };

    struct DebugSettings {
        std::vector<std::string> testDeviceIds;
        Geography geography = Geography::Real;
    };

    bool underAgeOfConsent = false;
    std::optional<DebugSettings> debug;
};

// The service that asks the player whether ads may be requested, and remembers the answer.
class ConsentProvider {
public:
    using Callback = std::function<void(std::optional<std::string> error)>;

    virtual ~ConsentProvider() = default;

    virtual void Update(const ConsentRequest& request, Callback done) = 0;
    virtual void ShowFormIfRequired(Callback done) = 0;
    virtual bool CanRequestAds() = 0;
};

} // namespace TessalySDK
