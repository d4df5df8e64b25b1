/*
 * Keeps a mutex-guarded list of work that any thread may extend and the main thread empties.
 */
#include "Engine/Scene/MainThread.h"

#include "Engine/Failure.h"

#include <mutex>
#include <vector>

namespace Engine::MainThread {
namespace {

struct Posted {
    Owner owner;
    std::function<void()> work;
};

std::mutex s_mutex;
std::vector<Posted> s_posted;

std::vector<Posted> TakePosted() {
    const std::scoped_lock lock(s_mutex);
    // Emptied under the lock but run outside it, so work may itself call Post without deadlock;
    // that addition waits for the next RunPosted.
    return std::exchange(s_posted, {});
}

} // namespace

void Post(Owner owner, std::function<void()> work) {
    const std::scoped_lock lock(s_mutex);
    s_posted.push_back({owner, std::move(work)});
}

void RunPosted() {
    for (const Posted& posted : TakePosted())
        if (posted.owner)
            Guarded(posted.work);
}

void DropPosted() {
    TakePosted();
}

} // namespace Engine::MainThread
