#pragma once

#include "Platform/Http.h"
#include "TessalySDK/Providers/RemoteConfigProvider.h"

#include <memory>
#include <mutex>

namespace Platform {

// Remote variables as the members of one JSON object at an address. Without an address every fetch fails.
class HttpRemoteConfig : public TessalySDK::RemoteConfigProvider {
public:
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{3000};
    static constexpr std::size_t MAX_BYTES = std::size_t{64} * 1024;

    HttpRemoteConfig(Http& http, std::string url, std::chrono::milliseconds timeout = DEFAULT_TIMEOUT)
        : _http(http), _url(std::move(url)), _timeout(timeout) {}

    void SetDefaults(std::map<std::string, Value> defaults) override { _defaults = std::move(defaults); }
    // Always asks the server.
    void Fetch(std::chrono::seconds cacheAge, std::function<void(FetchStatus)> done) override;
    void Activate(std::function<void()> done) override;
    Value GetValue(const std::string& name) override;

private:
    // Shared with the requests, which end on other threads and may outlast this.
    struct Fetched {
        std::mutex mutex;
        std::map<std::string, Value> values;

        FetchStatus Accept(const HttpResult& answer);
    };

    Http& _http;
    std::string _url;
    std::chrono::milliseconds _timeout;
    std::map<std::string, Value> _defaults;
    std::map<std::string, Value> _active;
    std::shared_ptr<Fetched> _fetched = std::make_shared<Fetched>();
};

} // namespace Platform
