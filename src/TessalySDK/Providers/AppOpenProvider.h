#pragma once

#include "TessalySDK/Providers/MediationProvider.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace TessalySDK {

// One loaded app-open ad, good for one showing. Letting go of it destroys it.
class AppOpenAd {
public:
    struct Payment {
        std::int64_t micros = 0;
        std::string currencyCode;
    };

    struct Source {
        std::optional<std::string> name;
        std::optional<std::string> id;
    };

    struct Event {
        enum class Kind { Paid, ImpressionRecorded, Clicked, Opened, Closed, FailedToOpen };

        Kind kind;
        std::optional<Payment> payment;
        AdError error;
    };

    virtual ~AppOpenAd() = default;

    virtual void SetListener(std::function<void(Event)> listener) = 0;
    virtual bool CanShowAd() = 0;
    virtual void Show() = 0;
    virtual std::string DescribeResponse() = 0;
    virtual Source LoadedSource() = 0;
};

// The service that supplies the ads shown at launch and on a return to the app.
class AppOpenProvider {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

    virtual ~AppOpenProvider() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    // Tells of the app coming to the foreground and leaving it.
    virtual void SetAppStateListener(std::function<void(bool isForeground)> listener) = 0;
    virtual void Load(const std::string& adUnitId, LoadCallback done) = 0;
};

} // namespace TessalySDK
