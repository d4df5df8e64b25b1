#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <list>
#include <optional>
#include <stop_token>
#include <string>

namespace Platform {

struct HttpResult {
    // False for a failed connection, a time-out, an error status or a body over the limit.
    bool ok = false;
    std::string body;
    // Why it is not ok.
    std::string error;
};

// HTTP and HTTPS requests, each on a thread of its own. They are started on the main thread, and `done` is called
// once, on the request's. Destruction cancels those under way, whose `done` is then not called.
class Http {
public:
    using Done = std::function<void(HttpResult)>;

    Http();
    virtual ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    void Head(std::string url, std::chrono::milliseconds timeout, Done done);
    virtual void Get(std::string url, std::chrono::milliseconds timeout, std::size_t maxBytes, Done done);

private:
    // Without a limit for the body, none is asked for.
    void Start(std::string url, std::chrono::milliseconds timeout, std::optional<std::size_t> maxBytes, Done done);

    std::stop_source _shutdown;
    std::list<std::future<void>> _requests;
};

} // namespace Platform
