/*
 * Carries out web requests with libcurl, each on a thread started by std::async. Head() and Get()
 * both lead to Start(), whose thread builds a Transfer, runs it and hands the result to the
 * callback. The list of futures has no lock, so requests must be started from one thread. The stop
 * token is what links a running transfer to the destructor.
 */
#include "Platform/Http.h"

#include <curl/curl.h>

#include <memory>
#include <utility>

namespace Platform {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
constexpr int POLL_MILLISECONDS = 1000;

// One request, carried out on the calling thread.
class Transfer {
public:
    Transfer(const std::string& url, std::chrono::milliseconds timeout, std::optional<std::size_t> maxBytes)
        : _maxBytes(maxBytes.value_or(0)) {
        Set(CURLOPT_URL, url.c_str());
        // No limit makes this a HEAD request, which brings no body. Any limit, even 0, makes it a
        // GET.
        Set(CURLOPT_NOBODY, maxBytes ? 0L : 1L);
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        // Redirects are held to the same protocols, since curl knows many more than these two.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // An HTTP status of 400 or above then ends as a curl error, so ResultOf() needs to look at
        // nothing but the code.
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // A name lookup that hangs must hold up neither the time-out nor a quit.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // To the library, zero means no time-out at all.
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(timeout.count(), 1));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(_multi.get(), _easy.get());
    }
    ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Nothing when it was cancelled.
    std::optional<HttpResult> Run(const std::stop_token& cancel) {
        // Wakes the poll below at once, where a quit could otherwise wait up to a second. A
        // wake-up that comes between the test of the loop and the poll is not lost: the next poll
        // returns immediately.
        const std::stop_callback wake(cancel, [this] { curl_multi_wakeup(_multi.get()); });
        while (!cancel.stop_requested()) {
            int count = 0;
            if (const CURLMcode code = curl_multi_perform(_multi.get(), &count); code != CURLM_OK)
                return HttpResult{.error = curl_multi_strerror(code)};
            // The multi handle carries a single transfer, so the first message is the end of it.
            if (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count))
                return ResultOf(message->data.result);
            curl_multi_poll(_multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        return std::nullopt;
    }

private:
    template <class Value> void Set(CURLoption option, Value value) { curl_easy_setopt(_easy.get(), option, value); }

    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which ResultOf()
    // words as an answer that is too large. With a limit of 10 and 8 bytes held, 2 more are taken
    // but 3 are refused whole.
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self._body.size() + count > self._maxBytes)
            return 0;
        self._body.append(bytes, count);
        return count;
    }

    HttpResult ResultOf(CURLcode code) {
        if (code == CURLE_OK)
            return {.ok = true, .body = std::move(_body)};
        return {.error = code == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(code)};
    }

    // Declared before the easy handle so that it is cleaned up after it, once the destructor has
    // parted the two.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    std::size_t _maxBytes;
    std::string _body;
};

} // namespace

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

// The order matters. The stop request lets the transfers end early, and clearing the list then
// waits for their threads, because a future from std::async blocks in its destructor. Only after
// that is nobody using curl's global state.
Http::~Http() {
    _shutdown.request_stop();
    _requests.clear();
    curl_global_cleanup();
}

void Http::Head(std::string url, std::chrono::milliseconds timeout, Done done) {
    Start(std::move(url), timeout, std::nullopt, std::move(done));
}

void Http::Get(std::string url, std::chrono::milliseconds timeout, std::size_t maxBytes, Done done) {
    Start(std::move(url), timeout, maxBytes, std::move(done));
}

void Http::Start(std::string url, std::chrono::milliseconds timeout, std::optional<std::size_t> maxBytes, Done done) {
    // Forgets finished requests, so that the list does not grow with every call. The wait of zero
    // seconds merely asks; dropping an unfinished future would block the caller until its request
    // ends.
    _requests.remove_if([](const std::future<void>& request) {
        return request.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    });
    auto request = [url = std::move(url), timeout, maxBytes, done = std::move(done), cancel = _shutdown.get_token()] {
        if (auto result = Transfer(url, timeout, maxBytes).Run(cancel))
            done(std::move(*result));
    };
    _requests.push_back(std::async(std::launch::async, std::move(request)));
}

} // namespace Platform
