// Measures of the whole game, each printed as "name value unit". scripts/bench runs them beside their baselines.
//   pearl-bench launch       first frame in a window since PEARL_BENCH_START_NS, the longest frame of the loading,
//                            and the peak memory
//   pearl-bench cycle        peak memory over a cycle of play in a window (dive, catch, cook, serve), and its
//                            longest frame
//   pearl-bench hour         memory after each cycle of play, for an hour of game time
//   pearl-bench logic        a frame's logic on the busiest dive, beside a bare physics step of as many bodies
//   pearl-bench sleeping     the same dive, plain and with ten times as many fish asleep beyond its reach
//   pearl-bench allocations  heap allocations over 600 frames on deck and 600 diving among fish that cannot be
//                            landed, and how many frames made any
//   pearl-bench draws        draw calls in the busiest frame of a cycle
//   pearl-bench frame        a whole frame at 1280x720 in a window on the busiest dive
#include "Game/Gameplay/CoreLoop/BoatController.h"
#include "Game/Gameplay/CoreLoop/CatchFish/FishAI.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/DataPath.h"
#include "Game/Utils/Data/PlayerDataJson.h"
#include "Playtest/Playtest.h"
#include "Playthrough/Moves/AdMoves.h"
#include "Playthrough/Moves/CookingMoves.h"
#include "Playthrough/Moves/DeckMoves.h"
#include "Playthrough/Moves/TradingMoves.h"
#include "Support/ContentCopy.h"
#include "Support/HeapCount.h"
#include "Support/TemporaryFolder.h"

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <new>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;
using namespace Vexo::Data;

double SecondsSinceStart() {
    const char* start = std::getenv("PEARL_BENCH_START_NS");
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return start ? (static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec) - std::stod(start)) / 1e9
                 : -1;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void Print(const char* name, double value, const char* unit) {
    std::printf("%s %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

struct Spread {
    double median;
    double p99;
};

Spread SpreadOf(std::vector<double> times) {
    std::ranges::sort(times);
    return {times[times.size() / 2], times[times.size() * 99 / 100]};
}

// A player well into the game, with the deepest line, so that a dive reaches every band.
PlayerData Advanced() {
    PlayerData player;
    player.isNewPlayer = false;
    player.hasShownQuestIntro = true;
    player.pearls = 50'000;
    player.lineLevel = 10;
    player.hookLevel = 5;
    player.knifeLevel = 5;
    player.bagLevel = 5;
    return player;
}

class Game : public Playtest {
public:
    explicit Game(bool windowed = false, std::filesystem::path content = {}) {
        settings.options.dataFolder = _data.Path();
        settings.options.contentFolder = std::move(content);
        settings.windowed = windowed;
        _data.Write(DataPath::PLAYER_DATA_FILE, ToJson(Advanced()));
        _data.Write("preferences.json", R"({"ad_consent": 1})");
    }

    void Start() {
        Launch();
        Moves::ReachDeck(*this);
    }

    // Dives and stays down among the fish, with the finger on the stick.
    void DiveDeep() {
        Moves::Dive(*this);
        for (int frame = 0; frame < 240; ++frame)
            Moves::Steer(*this, {0, -1});
        _stick = MiddleOf("joystick/background");
    }

    // One frame on the dive, timed; the hook weaves about. Only the game's own work is timed, not the looking.
    double TimedDiveFrame(int frame) {
        const Vec2 finger = _stick + Vec2{std::sin(static_cast<float>(frame) / 40) * 80, 30};
        const Clock::time_point start = Clock::now();
        Move(finger);
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }

    // Catches, cooks and serves, and comes back to the deck.
    void PlayCycle() {
        DiveDeep();
        Moves::CatchFish(*this, 3);
        Moves::ReelIn(*this);
        Moves::CloseAd(*this);
        if (Player().GetFishCount() > 0) {
            Moves::CookWholeBag(*this);
            Moves::CloseAd(*this);
        }
        if (Player().GetMeatCount() > 0) {
            Moves::WalkTo(*this, InteractionZoneType::Trading);
            TapWhenReady("tradingBtn");
            Wait(1);
            Moves::FeedCustomers(*this);
            Moves::LeaveTrading(*this);
            Moves::CloseAd(*this);
        }
        Wait(2);
    }

private:
    TemporaryFolder _data;
    Vec2 _stick;
};

// 40 bodies that move among 20 rocks, as on a dive, and nothing else.
double BarePhysicsStep() {
    b2World world({0, 0});
    for (int rock = 0; rock < 20; ++rock) {
        b2BodyDef definition;
        const int row = rock / 5;
        definition.position.Set(static_cast<float>(rock % 5) * 6 - 12, -static_cast<float>(row) * 8 - 4);
        b2PolygonShape shape;
        shape.SetAsBox(1.5f, 1);
        world.CreateBody(&definition)->CreateFixture(&shape, 0);
    }
    for (int body = 0; body < 40; ++body) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        const int row = body / 8;
        definition.position.Set(static_cast<float>(body % 8) * 3 - 12, -static_cast<float>(row) * 6 - 1);
        definition.linearVelocity.Set(body % 2 == 0 ? 2.0f : -2.0f, body % 3 == 0 ? 1.0f : -1.0f);
        b2CircleShape shape;
        shape.m_radius = 0.5f;
        world.CreateBody(&definition)->CreateFixture(&shape, 1);
    }
    std::vector<double> times;
    for (int frame = 0; frame < 2000; ++frame) {
        const Clock::time_point start = Clock::now();
        world.Step(1.0f / 60, 8, 3);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return SpreadOf(times).median;
}

struct DiveLogic {
    Spread frame;
    int awake = 0;
    int asleep = 0;
    float depth = 0;
};

DiveLogic TimeDive(const std::filesystem::path& content = {}) {
    Game game(false, content);
    game.Start();
    game.DiveDeep();
    constexpr int FRAMES = 1800;
    std::vector<double> times;
    times.reserve(FRAMES);
    for (int frame = 0; frame < FRAMES; ++frame)
        times.push_back(game.TimedDiveFrame(frame));
    DiveLogic logic{.frame = SpreadOf(times), .depth = -Camera::Main->Host().Position().y};
    for (const FishAI* fish : Scene::FindAll<FishAI>())
        ++(fish->IsEnabled() ? logic.awake : logic.asleep);
    return logic;
}

void PrintDive(const char* name, const DiveLogic& logic) {
    Print(fmt::format("{}-median", name).c_str(), logic.frame.median, "us");
    Print(fmt::format("{}-p99", name).c_str(), logic.frame.p99, "us");
    Print(fmt::format("{}-fish-awake", name).c_str(), logic.awake, "fish");
    Print(fmt::format("{}-fish-asleep", name).c_str(), logic.asleep, "fish");
    Print(fmt::format("{}-depth", name).c_str(), logic.depth, "m");
}

void MeasureLogic() {
    PrintDive("logic", TimeDive());
    Print("bare-physics-step", BarePhysicsStep(), "us");
}

// A copy of the content with more of the species that live below `depth`, far from the dive, where they sleep, so
// that `extra` more fish sleep in all.
const std::filesystem::path& CrowdedContent(const ContentCopy& content, float depth, int extra) {
    std::set<std::string> deep;
    const nlohmann::json sea = nlohmann::json::parse(content.Read("sea.json"));
    for (const auto& zone : sea["zones"])
        if (zone["minDepth"].get<float>() >= depth)
            for (const auto& species : zone["fish"])
                deep.insert(species.get<std::string>());

    nlohmann::json fish = nlohmann::json::parse(content.Read("fish.json"));
    int deepPopulation = 0;
    for (const auto& species : fish["species"])
        if (deep.contains(species["id"]) && species["maxPopulation"].get<int>() > 1)
            deepPopulation += species["maxPopulation"].get<int>();
    const int factor = 1 + (extra + deepPopulation - 1) / std::max(deepPopulation, 1);
    for (auto& species : fish["species"])
        if (deep.contains(species["id"]) && species["maxPopulation"].get<int>() > 1)
            species["maxPopulation"] = species["maxPopulation"].get<int>() * factor;
    content.Write("fish.json", fish.dump());
    return content.Path();
}

// The dive beside the same dive with ten times as many fish asleep beyond its reach.
void MeasureSleeping() {
    const DiveLogic plain = TimeDive();
    PrintDive("logic", plain);
    const ContentCopy content;
    // The awake fish are those within 20 m of the camera.
    PrintDive("crowded", TimeDive(CrowdedContent(content, plain.depth + 30, 9 * plain.asleep)));
}

// A copy of the content in which no fish can be landed: the hook still strikes them, and they still take fright.
const std::filesystem::path& UnlandableContent(const ContentCopy& content) {
    nlohmann::json fish = nlohmann::json::parse(content.Read("fish.json"));
    for (auto& species : fish["species"])
        species["maxHp"] = std::numeric_limits<int>::max();
    content.Write("fish.json", fish.dump());
    return content.Path();
}

// Allocations over 600 frames and the number of frames that made any. An autosave takes memory for the record's
// text and the save's worker when it starts, and for its log line when it ends; a steady frame should take none.
// The way down passes the Butterbellies that wait under the rod for the hook, and the autosave of such a catch
// comes 15 s of game time later, in the middle of the counted frames, with its end wherever the disk lets the
// worker finish. That is the deck's autosave again, not the dive's own work, so the dive is made where the hook
// cannot land a fish: it strikes the same Butterbellies on the way down, and nothing after changes the record.
// PEARL_BENCH_TRACE=1 prints where each counted allocation was made.
void MeasureAllocations() {
    const ContentCopy content;
    Game game(false, UnlandableContent(content));
    game.Start();
    game.Wait(2);
    const bool tracing = std::getenv("PEARL_BENCH_TRACE") != nullptr;
    const auto count = [&](const std::string& name, const std::function<void(int)>& frame) {
        for (int warm = 0; warm < 120; ++warm)
            frame(warm);
        long allocations = 0;
        int allocating = 0;
        HeapCount::SetTracing(tracing);
        for (int counted = 0; counted < 600; ++counted) {
            const long before = HeapCount::ThisThread();
            frame(counted);
            const long taken = HeapCount::ThisThread() - before;
            allocations += taken;
            allocating += taken > 0 ? 1 : 0;
        }
        HeapCount::SetTracing(false);
        Print((name + "-in-600-frames").c_str(), static_cast<double>(allocations), "allocations");
        Print((name + "-frames").c_str(), allocating, "frames");
    };
    count("allocations-deck", [&](int) { game.Wait(); });
    game.DiveDeep();
    count("allocations-dive", [&](int frame) { game.TimedDiveFrame(frame); });
}

void MeasureDraws() {
    Game game;
    game.Start();
    const auto busiest = [&](int frames, const std::function<void(int)>& frame) {
        int calls = 0;
        for (int index = 0; index < frames; ++index) {
            frame(index);
            game.Running().Runtime().Draw();
            calls = std::max(calls, game.Running().Runtime().DrawCalls());
        }
        return calls;
    };
    Print("draw-calls-deck", busiest(120, [&](int) { game.Wait(); }), "calls");
    game.DiveDeep();
    Print("draw-calls-dive", busiest(120, [&](int frame) { game.TimedDiveFrame(frame); }), "calls");
}

void MeasureFrame() {
    Game game(true);
    game.settings.options.screenSize = {1280, 720};
    game.Start();
    game.DiveDeep();
    constexpr int FRAMES = 600;
    std::vector<double> times;
    times.reserve(FRAMES);
    for (int frame = 0; frame < FRAMES; ++frame)
        times.push_back(game.TimedDiveFrame(frame) / 1000);
    const Spread spread = SpreadOf(times);
    Print("frame-median", spread.median, "ms");
    Print("frame-p99", spread.p99, "ms");
}

void MeasureLaunch() {
    Game game(true);
    game.Launch();
    game.Wait();
    Print("first-frame", SecondsSinceStart(), "s");
    double longest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const Clock::time_point start = Clock::now();
        game.Wait();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    Print("longest-loading-frame", longest, "ms");
    Print("peak-memory", PeakMegabytes(), "MB");
}

void MeasureCycle() {
    Game game(true);
    game.Start();
    game.TakeLongestFrame();
    game.PlayCycle();
    Print("peak-memory-cycle", PeakMegabytes(), "MB");
    Print("longest-frame-cycle", game.TakeLongestFrame().count(), "ms");
}

void MeasureHour() {
    Game game;
    game.Start();
    const auto gameMinutes = [&] { return static_cast<double>(Time::Now()) / 60; };
    game.PlayCycle();
    Print("memory-after-first-cycle", ResidentMegabytes(), "MB");
    int cycles = 1;
    while (gameMinutes() < 60) {
        game.PlayCycle();
        ++cycles;
    }
    Print("cycles-in-an-hour", cycles, "cycles");
    Print("memory-after-an-hour", ResidentMegabytes(), "MB");
    Print("peak-memory-hour", PeakMegabytes(), "MB");
}

} // namespace

int main(int argc, char** argv) {
    const std::string measure = argc > 1 ? argv[1] : "";
    const std::map<std::string, std::function<void()>> measures{
        {"launch", MeasureLaunch}, {"cycle", MeasureCycle},       {"hour", MeasureHour},
        {"logic", MeasureLogic},   {"sleeping", MeasureSleeping}, {"allocations", MeasureAllocations},
        {"draws", MeasureDraws},   {"frame", MeasureFrame}};
    const auto chosen = measures.find(measure);
    if (chosen == measures.end()) {
        std::fprintf(stderr, "pearl-bench launch|cycle|hour|logic|sleeping|allocations|draws|frame\n");
        return 2;
    }
    try {
        chosen->second();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
