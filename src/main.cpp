/*
 * Starts the desktop program: parses the options, builds the platform's services, hands them to
 * the application and runs its loop.
 */
#include "Application.h"
#include "Platform/DesktopLoop.h"
#include "Platform/Program.h"
#include "Platform/Speakers.h"
#include "Platform/SystemClock.h"
#include "Platform/SystemNetwork.h"

#include <random>

namespace {

void Play(const Platform::Options& options) {
    // Locals are destroyed in reverse order, so the application goes before the services it refers
    // to, and the network before `http`.
    Platform::Http http;
    Platform::SystemNetwork network(http);
    Platform::SystemClock clock;
    Platform::Speakers speakers;
    Application application(
        options,
        {.network = network, .http = http, .clock = clock, .audio = &speakers, .seed = std::random_device{}()});
    Platform::DesktopLoop(application.Runtime(), application.Window()).Run();
}

} // namespace

int main(int argc, char** argv) {
    return Platform::RunProgram([&] {
        if (const auto options = Platform::ParseOptions({argv, argv + argc}))
            Play(*options);
    });
}
