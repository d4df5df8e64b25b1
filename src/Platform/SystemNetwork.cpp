#include "Platform/SystemNetwork.h"

#include "Platform/Http.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace Platform {

bool SystemNetwork::IsReachable() {
    ifaddrs* first = nullptr;
    // Where the system will not tell, the player is not locked out on a guess.
    if (getifaddrs(&first) != 0)
        return true;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if ((entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING))
            return true;
    return false;
}

void SystemNetwork::Head(const std::string& url, std::chrono::seconds timeout, std::function<void(bool)> done) {
    _http.Head(url, timeout, [done = std::move(done)](const HttpResult& result) { done(result.ok); });
}

} // namespace Platform
