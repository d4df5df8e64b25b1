#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace TessalySDK {

// The service that holds the remote variables.
class RemoteConfigProvider {
public:
    enum class FetchStatus { Success, Failure };

    // One variable, read as each of the three types. One that nobody has set is empty, false and 0.
    struct Value {
        std::string text;
        bool boolean = false;
        double number = 0;
    };

    virtual ~RemoteConfigProvider() = default;

    // What variables read as while the server does not hold them.
    virtual void SetDefaults(std::map<std::string, Value> defaults) = 0;
    // Values older than `cacheAge` are not good enough.
    virtual void Fetch(std::chrono::seconds cacheAge, std::function<void(FetchStatus)> done) = 0;
    // Makes GetValue answer with what was last fetched.
    virtual void Activate(std::function<void()> done) = 0;
    virtual Value GetValue(const std::string& name) = 0;
};

} // namespace TessalySDK
