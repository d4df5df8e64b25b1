/*
 * Keeps the player's record in memory and mirrors it to a main file and a backup. Once MarkDirty
 * has been called, OnFrame counts game time and then starts a save on a worker thread; a later
 * frame collects the outcome through FinishSave. Pausing and quitting go through Flush, which
 * waits instead. A failed write sets _dirty again, so the change stays due for saving.
 */
#include "Game/Utils/Data/DataManager.h"

#include "Game/Utils/Data/DataPath.h"
#include "Game/Utils/Data/PlayerDataJson.h"
#include "Game/Utils/Vibration.h"

namespace Vexo::Data {

using namespace DataPath;

namespace {

FileStore& Files() {
    return App::GetDevice().files;
}

} // namespace

void DataManager::OnCreate() {
    if (Scene::ClaimInstance(Ins, *this))
        LoadAllData();
}

void DataManager::OnFrame() {
    // The zero wait only polls; calling FinishSave on an unfinished save would hold up the frame.
    if (_save.valid() && _save.wait_for(std::chrono::seconds::zero()) == std::future_status::ready)
        FinishSave();

    if (_autoSaveInterval <= 0 || !_dirty)
        return;
    _timer += Time::Delta();
    if (_timer >= _autoSaveInterval) {
        // If a save is still running this does nothing, and _dirty waits for another full
        // interval, 15 seconds by default.
        SaveAllData();
        _timer = 0;
    }
}

void DataManager::OnPause(bool paused) {
    if (paused)
        Flush();
}

void DataManager::OnQuit() {
    Flush();
}

void DataManager::MarkDirty() {
    _dirty = true;
    LogDebug(Log::Level::Info, "[Data] Marked Dirty");
}

void DataManager::LoadAllData() {
    _playerData = LoadData();
    Vibration::SetEnabled(_playerData.isVibration);
}

PlayerData DataManager::LoadData() {
    bool isFirstStart = false;
    if (std::optional<PlayerData> saved = Read(PLAYER_DATA_FILE, isFirstStart)) {
        saved->MigrateIfNeeded(DATA_VERSION);
        return *saved;
    }
    // True only when the main file is absent. One that is empty, unreadable or fails to parse
    // leads to the backup, and then to a default record.
    if (isFirstStart)
        return CreateSaveFile();

    bool hasNoBackup = false;
    return Read(PLAYER_BACKUP_FILE, hasNoBackup).value_or(PlayerData{});
}

std::optional<PlayerData> DataManager::Read(std::string_view fileName, bool& isMissing) const {
    try {
        const std::optional<std::string> text = Files().Read(GetPath(fileName));
        // Not reached when the read throws, so the caller's false stands and the file does not
        // pass for missing.
        isMissing = !text;
        if (text && !text->empty())
            return PlayerDataFromJson(*text);
        if (text && fileName == PLAYER_DATA_FILE)
            LogDebug(Log::Level::Warning, fmt::format("[Data] Corrupt {}, restoring backup...", fileName));
    } catch (const std::exception& failure) {
        LogDebug(Log::Level::Error, fmt::format("[Data] Load error: {0}", failure.what()));
    }
    return std::nullopt;
}

PlayerData DataManager::CreateSaveFile() {
    LogDebug(Log::Level::Info, fmt::format("[Data] Creating new {}", PLAYER_DATA_FILE));
    PlayerData fresh;
    try {
        Files().Replace(GetPath(PLAYER_DATA_FILE), ToJson(fresh));
    } catch (const std::exception& failure) {
        // The fresh record is still used, and is marked for a later save.
        OnWriteFailed(failure);
    }
    return fresh;
}

void DataManager::SaveAllData() {
    // Also holds for a finished save not yet collected. Assigning over a running one would block
    // until it ended.
    if (_save.valid())
        return;
    // Cleared before the record is copied, so a change marked during the write sets it again and
    // gets its own save.
    _dirty = false;
    try {
        // Only a failure to build the text or start the thread is caught here; a failed write
        // surfaces in FinishSave.
        SaveDataAsync();
    } catch (const std::exception& failure) {
        LogDebug(Log::Level::Error, fmt::format("[Data] Save Async error: {0}", failure.what()));
        _dirty = true;
    }
}

// The backup is touched only once the main file is whole, so one of the two always holds a good save.
void DataManager::SaveDataAsync() {
    // The text is made on the calling thread, so the worker never reads the live record while the
    // game changes it.
    _save = std::async(std::launch::async, [&files = Files(), text = ToJson(_playerData),
                                            path = GetPath(PLAYER_DATA_FILE), backup = GetPath(PLAYER_BACKUP_FILE)] {
        files.Replace(path, text);
        files.Replace(backup, text);
    });
}

// Waits for the running save, if there is one.
void DataManager::FinishSave() {
    if (!_save.valid())
        return;
    try {
        _save.get();
        LogDebug(Log::Level::Info, fmt::format("[Data] Saved {} async successfully.", PLAYER_DATA_FILE));
    } catch (const std::exception& failure) {
        OnWriteFailed(failure);
    }
}

// The process may never run again after a pause, so everything is on disk before this returns.
void DataManager::Flush() {
    // SaveAllData refuses to start beside a running save, so that one is finished first; if it
    // failed, _dirty is set and the next step tries again.
    FinishSave();
    if (_dirty)
        SaveAllData();
    FinishSave();
}

void DataManager::OnWriteFailed(const std::exception& failure) {
    Log::Error("[Data] Write File Error: {}", failure.what());
    _dirty = true;
}

void DataManager::DeleteSaveFile() {
    // A running save could otherwise write the files again after their removal.
    FinishSave();
    for (const std::string_view fileName : {PLAYER_DATA_FILE, PLAYER_BACKUP_FILE}) {
        const std::filesystem::path path = GetPath(fileName);
        if (Files().Remove(path))
            LogDebug(Log::Level::Info, "[Data] Deleted: " + path.string());
    }
    _playerData = PlayerData{};
    _dirty = false;
    Log::Info("<color=red>[Data] All Save Data Deleted!</color>");
}

void DataManager::LogDebug(Log::Level level, std::string_view line) const {
    if (_isDebug)
        Log::Write(level, line);
}

} // namespace Vexo::Data
