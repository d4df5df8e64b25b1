// The least that a game can do: open the same window as Pearl Galley, with the same renderer, and show a frame.
// scripts/bench sets its measures beside the game's.
//   bare-window                 shows one frame; prints the time since PEARL_BENCH_START_NS and the peak memory
//   bare-window --blend W H N   blends a full-screen picture over N frames of W x H; prints the frame times
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSinceStart() {
    const char* start = std::getenv("PEARL_BENCH_START_NS");
    if (!start)
        return -1;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return (static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec) - std::stod(start)) / 1e9;
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A picture as large as the window, with an edge of transparency in every pixel, so that each is blended.
SDL_Texture* Picture(SDL_Renderer* renderer, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[y * surface->pitch / 4 + x] = SDL_MapRGBA(surface->format, static_cast<Uint8>(x),
                                                             static_cast<Uint8>(y), static_cast<Uint8>(x + y), 200);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface);
    return texture;
}

} // namespace

int main(int argc, char** argv) {
    const bool blend = argc == 5 && std::string(argv[1]) == "--blend";
    int width = blend ? std::atoi(argv[2]) : 1920;
    int height = blend ? std::atoi(argv[3]) : 1080;
    const int frames = blend ? std::atoi(argv[4]) : 1;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    // The game's window takes at most this share of the desktop.
    SDL_Rect desktop;
    if (!blend && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        const float room = std::min({static_cast<float>(desktop.w) * 0.85f / static_cast<float>(width),
                                     static_cast<float>(desktop.h) * 0.85f / static_cast<float>(height), 1.0f});
        width = static_cast<int>(std::lround(static_cast<float>(width) * room));
        height = static_cast<int>(std::lround(static_cast<float>(height) * room));
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* picture = blend ? Picture(renderer, width, height) : nullptr;

    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        }
        SDL_SetRenderDrawColor(renderer, 30, 120, 160, 255);
        SDL_RenderClear(renderer);
        if (picture)
            SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (frame == 0 && !blend)
            std::printf("first-frame %.3f\n", SecondsSinceStart());
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (blend) {
        std::sort(times.begin(), times.end());
        std::printf("frame-ms median %.2f p99 %.2f\n", times[times.size() / 2], times[times.size() * 99 / 100]);
    }
    std::printf("peak-mb %.1f\n", static_cast<double>(PeakKilobytes()) / 1024);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
