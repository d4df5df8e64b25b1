#include "Engine/Tween/TweenRunner.h"

#include "Engine/PerRun.h"
#include "Engine/Scene/Time.h"

#include <deque>
#include <vector>

namespace Engine {
namespace {

struct Pool {
    std::deque<TweenNode> nodes;
    std::vector<TweenNode*> free;
    // A node that a sequence has taken over leaves this list at the next sweep.
    std::vector<TweenNode*> running;

    void Release(TweenNode& node) {
        for (TweenNode* step = node.firstStep; step;)
            Release(*std::exchange(step, step->next));
        node = {.slot = node.slot};
        free.push_back(&node);
    }

    void Sweep() {
        std::erase_if(running, [](const TweenNode* node) { return node->parent != nullptr; });
        std::erase_if(running, [this](TweenNode* node) {
            const bool ended = node->stopped || !node->target;
            if (ended)
                Release(*node);
            return ended;
        });
    }
};

PerRun<Pool> s_pool;
// Never reused, so that a handle from an earlier run names nothing.
std::uint64_t s_lastId = 0;

} // namespace

TweenNode& TweenRunner::Start(Owner target, float duration) {
    if (!target)
        Detail::ThrowEmptyRef(typeid(Tween));
    Pool& pool = *s_pool;
    if (pool.free.empty()) {
        pool.nodes.push_back({.slot = static_cast<std::uint32_t>(pool.nodes.size())});
        pool.free.push_back(&pool.nodes.back());
    }
    TweenNode& node = *pool.running.emplace_back(pool.free.back());
    pool.free.pop_back();
    node.id = ++s_lastId;
    node.target = target;
    node.duration = std::max(duration, 0.0f);
    node.birthFrame = Time::Frame();
    return node;
}

TweenNode* TweenRunner::Find(std::uint32_t slot, std::uint64_t id) {
    if (id == 0 || slot >= s_pool->nodes.size())
        return nullptr;
    TweenNode& node = s_pool->nodes[slot];
    return node.id == id && node.target && !node.Root().stopped ? &node : nullptr;
}

void TweenRunner::StopAll(EntityId target) {
    for (TweenNode* node : s_pool->running)
        if (!node->parent && node->Holds(target))
            node->stopped = true;
}

void TweenRunner::Advance() {
    Pool& pool = *s_pool;
    // Those started by the callbacks below begin in the next frame.
    for (std::size_t i = 0, count = pool.running.size(); i < count; ++i) { // NOLINT(modernize-loop-convert): it grows
        TweenNode& node = *pool.running[i];
        if (node.parent || node.stopped)
            continue;
        // The time that this frame stands for had passed before a tween born in it began.
        const float delta = node.realTime ? Time::RealDelta() : Time::Delta();
        node.Advance(node.birthFrame == Time::Frame() ? 0 : delta);
    }
    pool.Sweep();
}

} // namespace Engine
