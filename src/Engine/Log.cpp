/*
 * Passes log lines to one replaceable sink. The mutex is held during the call, so a sink must not
 * call Write or SetSink.
 */
#include "Engine/Log.h"

#include <mutex>
#include <utility>

namespace Engine::Log {
namespace {

std::mutex s_mutex;
Sink s_sink;

} // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(s_mutex);
    return std::exchange(s_sink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(s_mutex);
    if (s_sink)
        s_sink(level, line);
}

} // namespace Engine::Log
