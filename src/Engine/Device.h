#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the engine needs from the machine it runs on. The platform implements these; tests script them.
namespace Engine {

class AudioDevice;
class GraphicsDevice;

// The player's files. Any thread may use it. A failure throws, with the path and the reason.
class FileStore {
public:
    virtual ~FileStore() = default;

    virtual std::filesystem::path DataFolder() const = 0;
    // Nothing when there is no such file.
    virtual std::optional<std::string> Read(const std::filesystem::path& path) = 0;
    // Whatever happens, the file afterwards holds either all of its old bytes or all of the new ones.
    virtual void Replace(const std::filesystem::path& path, std::string_view bytes) = 0;
    // False when there was no such file.
    virtual bool Remove(const std::filesystem::path& path) = 0;
};

class Network {
public:
    virtual ~Network() = default;

    virtual bool IsReachable() = 0;
    // Sends a HEAD request and calls `done` once, on any thread: true unless it failed, timed out or was refused.
    virtual void Head(const std::string& url, std::chrono::seconds timeout, std::function<void(bool)> done) = 0;
};

using LocalTime = std::chrono::local_seconds;

class WallClock {
public:
    virtual ~WallClock() = default;

    virtual LocalTime Now() = 0;
};

class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual bool HasVibrator() = 0;
    // The device's own short pulse.
    virtual void Vibrate() = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // Alternating off and on times in milliseconds, repeated from the index `repeat` unless that is -1.
    virtual void Vibrate(std::span<const std::int64_t> pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

// All of the above; each outlives the runtime. The game runs without any of those held by pointer.
struct Device {
    FileStore& files;
    Network& network;
    WallClock& clock;
    GraphicsDevice* graphics = nullptr;
    AudioDevice* audio = nullptr;
    Vibrator* vibrator = nullptr;
};

} // namespace Engine
