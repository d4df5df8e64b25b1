/*
 * Keeps integer and string preferences as one JSON object in memory, filled from a file when the
 * store is built. Getters return the fallback for a missing key or a value of the wrong type.
 * Setters change only the memory, and Save writes the file if something has changed.
 */
#include "Engine/Preferences.h"

#include "Engine/App.h"
#include "Engine/Log.h"
#include "Engine/PerRun.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Engine::Preferences {
namespace {

using Json = nlohmann::json;

std::filesystem::path FilePath() {
    return App::GetDevice().files.DataFolder() / "preferences.json";
}

struct Store {
    Json entries = Json::object();
    bool dirty = false;

    Store() {
        try {
            if (const auto text = App::GetDevice().files.Read(FilePath()))
                Adopt(Json::parse(*text));
        } catch (const std::exception& error) {
            Log::Warning("Cannot read {}, using the defaults: {}", FilePath().string(), error.what());
        }
    }

    void Adopt(const Json& file) {
        // Throws when the file holds something other than an object, which the constructor logs.
        // Values of other types are dropped here and so vanish from the file at the next save.
        for (const auto& [key, value] : file.get_ref<const Json::object_t&>())
            if (value.is_string() || value.is_number_integer())
                entries[key] = value;
    }
};

PerRun<Store> s_store;

void Set(std::string_view key, Json value) {
    Json& entry = s_store->entries[key];
    // A new key starts as null, which differs from any integer or string, so it counts as a
    // change.
    s_store->dirty |= entry != value;
    entry = std::move(value);
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    const auto entry = s_store->entries.find(key);
    if (entry == s_store->entries.end() || !entry->is_number_integer())
        return fallback;
    // Stored integers may be wider than an int. The half makes the range symmetric: 2147483647 and
    // -2147483648 both come to 2147483647.5 and fit, while 2147483648 does not.
    const bool fits = std::abs(entry->get<double>() + 0.5) <= std::numeric_limits<int>::max() + 0.5;
    return fits ? entry->get<int>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto entry = s_store->entries.find(key);
    return entry != s_store->entries.end() && entry->is_string() ? entry->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Save() {
    if (!s_store->dirty)
        return;
    try {
        // Text that is not valid UTF-8 gets replacement characters, where the default handler
        // would throw and nothing would be saved.
        App::GetDevice().files.Replace(FilePath(),
                                       s_store->entries.dump(2, ' ', false, Json::error_handler_t::replace));
        // Reached only when the write did not throw, so after a failure the next Save tries again.
        s_store->dirty = false;
    } catch (const std::exception& error) {
        Log::Error("Cannot save the preferences: {}", error.what());
    }
}

} // namespace Engine::Preferences
