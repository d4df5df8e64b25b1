#pragma once

#include "Engine/Device.h"

#include <atomic>
#include <map>
#include <mutex>

// Files in memory, on a disk that can be made to fail.
class MemoryFiles : public Engine::FileStore {
public:
    std::atomic<bool> failWrites = false;

    std::filesystem::path DataFolder() const override { return "/data"; }
    std::optional<std::string> Read(const std::filesystem::path& path) override;
    void Replace(const std::filesystem::path& path, std::string_view bytes) override;
    bool Remove(const std::filesystem::path& path) override;

private:
    std::mutex _mutex;
    std::map<std::filesystem::path, std::string> _files;
};

// A network that is there or not as it is told, and answers a probe accordingly without sending anything.
class ScriptedNetwork : public Engine::Network {
public:
    bool reachable = true;

    bool IsReachable() override { return reachable; }
    void Head(const std::string&, std::chrono::seconds, std::function<void(bool)> done) override { done(reachable); }
};

// A clock that moves only when it is told to.
class ManualClock : public Engine::WallClock {
public:
    Engine::LocalTime Now() override { return _start + std::chrono::floor<std::chrono::seconds>(_elapsed); }

    void Set(Engine::LocalTime time) {
        _start = time;
        _elapsed = {};
    }
    void Advance(std::chrono::duration<double> time) { _elapsed += time; }

private:
    Engine::LocalTime _start = std::chrono::local_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{12};
    std::chrono::duration<double> _elapsed{};
};
