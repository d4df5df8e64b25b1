/*
 * Holds back a FatalError raised inside a callback until RethrowFatalError is called outside it,
 * and logs other exceptions at once. Also builds stack traces where execinfo.h exists.
 */
#include "Engine/Failure.h"

#include "Engine/Log.h"
#include "Engine/PerRun.h"

#include <array>
#include <cstdlib>
#include <exception>
#include <memory>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#endif

namespace Engine {
namespace {

PerRun<std::exception_ptr> s_fatalError;

} // namespace

void ReportCurrentException() {
    try {
        // Needs an exception in flight; without one, this ends the program.
        throw;
    } catch (const FatalError&) {
        // The first fatal error wins until it is rethrown.
        if (!*s_fatalError)
            *s_fatalError = std::current_exception();
    } catch (const std::exception& error) {
        Log::Error("Unhandled exception: {}", error.what());
    } catch (...) {
        Log::Error("Unhandled exception of an unknown type");
    }
}

std::string StackTrace() {
#if __has_include(<execinfo.h>)
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // backtrace_symbols allocates a single block, so freeing the array frees its strings too.
    const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), &std::free);
    if (lines) {
        std::string trace;
        // The first frame is this function.
        for (int frame = 1; frame < count; ++frame)
            trace.append(frame > 1 ? "\n" : "").append(lines.get()[frame]);
        return trace;
    }
#endif
    return "(no stack trace on this system)";
}

void RethrowFatalError() {
    // Cleared before the throw, so one error is thrown once.
    if (*s_fatalError)
        std::rethrow_exception(std::exchange(*s_fatalError, nullptr));
}

} // namespace Engine
