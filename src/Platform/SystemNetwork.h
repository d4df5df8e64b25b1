#pragma once

#include "Engine/Device.h"

namespace Platform {

class Http;

// The machine's network, which counts as reachable while an interface other than loopback is up.
class SystemNetwork final : public Engine::Network {
public:
    explicit SystemNetwork(Http& http) : _http(http) {}

    bool IsReachable() override;
    void Head(const std::string& url, std::chrono::seconds timeout, std::function<void(bool)> done) override;

private:
    Http& _http;
};

} // namespace Platform
