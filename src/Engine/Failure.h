#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

// A failure that the game cannot play through, such as broken content. Its message is meant for the user.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Deals with the exception being handled: a FatalError is kept for RethrowFatalError, any other is logged.
void ReportCurrentException();
void RethrowFatalError();

// The calls that led to the caller, innermost first, a line each: the module, the function where its symbols name it,
// and the address. Inside a handler of an exception it is the handler's own way in, since the throw's is gone.
std::string StackTrace();

// Runs a callback of the game so that its failure does not cut the frame short for everybody else.
template <class Callback> void Guarded(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (...) {
        ReportCurrentException();
    }
}

} // namespace Engine
