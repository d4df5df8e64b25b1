#include "Platform/Program.h"

#include "Platform/ConsoleLog.h"
#include "Platform/Options.h"

#include <csignal>
#include <cstdlib>

namespace Platform {

int RunProgram(const std::function<void()>& body) {
    // A peer that hangs up is a failed write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    Engine::Log::SetSink(WriteToConsole);
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Engine::Log::Error("{}", failure.what());
        return dynamic_cast<const UsageError*>(&failure) ? EXIT_USAGE : EXIT_FAILURE;
    }
}

} // namespace Platform
