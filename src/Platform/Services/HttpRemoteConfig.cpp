/*
 * Fetches a JSON object of variables over HTTP and serves them by name. Fetched values wait in a
 * store of their own, guarded by a mutex, and GetValue sees them only after Activate has copied
 * them. A failed fetch leaves the last fetched values in place.
 */
#include "Platform/Services/HttpRemoteConfig.h"

#include "Engine/Log.h"
#include "TessalySDK/TY_Utils.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Platform {

using TessalySDK::RemoteConfigProvider;

namespace {

// Servers often hold every variable as text, so a value reads as any type that it spells.
RemoteConfigProvider::Value ValueOf(const nlohmann::json& json) {
    if (json.is_structured() || json.is_null())
        return {};
    RemoteConfigProvider::Value value{json.is_string() ? json.get<std::string>() : json.dump()};
    // Reads a leading number, so "12px" gives 12, and text that starts with none leaves the
    // default.
    std::from_chars(value.text.data(), value.text.data() + value.text.size(), value.number);
    // Text that ParseBool does not know counts as true when its number is not zero.
    value.boolean = TessalySDK::TY_Utils::ParseBool(value.text).value_or(value.number != 0);
    return value;
}

} // namespace

void HttpRemoteConfig::Fetch(std::chrono::seconds /*cacheAge*/, std::function<void(FetchStatus)> done) {
    if (_url.empty()) {
        done(FetchStatus::Failure);
        return;
    }
    // The request shares ownership of the store and does not hold `this`, so it may end after this
    // object is gone.
    _http.Get(_url, _timeout, MAX_BYTES, [fetched = _fetched, done = std::move(done)](const HttpResult& answer) {
        done(fetched->Accept(answer));
    });
}

RemoteConfigProvider::FetchStatus HttpRemoteConfig::Fetched::Accept(const HttpResult& answer) {
    // Without exceptions, a malformed body gives a discarded value, which fails the object test
    // below.
    const auto variables = nlohmann::json::parse(answer.body, nullptr, /*allow_exceptions=*/false);
    if (!answer.ok || !variables.is_object()) {
        Engine::Log::Warning("No remote configuration: {}", answer.ok ? "the answer is no JSON object" : answer.error);
        return FetchStatus::Failure;
    }
    const std::scoped_lock lock(mutex);
    values.clear();
    for (const auto& variable : variables.items())
        values[variable.key()] = ValueOf(variable.value());
    return FetchStatus::Success;
}

void HttpRemoteConfig::Activate(std::function<void()> done) {
    {
        const std::scoped_lock lock(_fetched->mutex);
        _active = _fetched->values;
    }
    // Called outside the lock, so the callback may start or activate another fetch.
    done();
}

RemoteConfigProvider::Value HttpRemoteConfig::GetValue(const std::string& name) {
    // Activated values come before the defaults; a name in neither gives an empty Value.
    for (const auto* values : {&_active, &_defaults})
        if (const auto found = values->find(name); found != values->end())
            return found->second;
    return {};
}

} // namespace Platform
