#pragma once

#include <functional>

namespace Platform {

constexpr int EXIT_USAGE = 2;

// Runs the body of a program, with the log on standard error, and gives its exit status. A failure becomes one line.
int RunProgram(const std::function<void()>& body);

} // namespace Platform
