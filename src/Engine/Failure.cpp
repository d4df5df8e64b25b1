#include "Engine/Failure.h"

#include "Engine/Log.h"
#include "Engine/PerRun.h"

#include <exception>

namespace Engine {
namespace {

PerRun<std::exception_ptr> s_fatalError;

} // namespace

void ReportCurrentException() {
    try {
        throw;
    } catch (const FatalError&) {
        if (!*s_fatalError)
            *s_fatalError = std::current_exception();
    } catch (const std::exception& error) {
        Log::Error("Unhandled exception: {}", error.what());
    } catch (...) {
        Log::Error("Unhandled exception of an unknown type");
    }
}

void RethrowFatalError() {
    if (*s_fatalError)
        std::rethrow_exception(std::exchange(*s_fatalError, nullptr));
}

} // namespace Engine
