#pragma once

#include <functional>
#include <optional>

namespace Engine {

// Runs `release` when the runtime shuts down, after the scene is gone. The last one added runs first.
void AtShutdown(std::function<void()> release);

// Static state that is made on first use and released at shutdown, so that every launch starts afresh.
template <class T> class PerRun {
public:
    T& operator*() {
        if (!_value) {
            _value.emplace();
            AtShutdown([this] { _value.reset(); });
        }
        return *_value;
    }
    T* operator->() { return &**this; }

private:
    std::optional<T> _value;
};

} // namespace Engine
