#pragma once

#include "Game/Utils/Data/PlayerData.h"
#include "Game/Utils/Prelude.h"

#include <future>

namespace Vexo::Data {

// Owns the player's record: loads it when created, and writes it back, with a backup, a while after it has changed
// and before the application pauses or quits.
class DataManager : public Component {
public:
    static inline Ref<DataManager> Ins;

    // The interval is game time spent with unsaved changes; 0 or less turns the autosave off.
    explicit DataManager(float autoSaveInterval = 15, bool isDebug = false)
        : _autoSaveInterval(autoSaveInterval), _isDebug(isDebug) {}

    PlayerData& Record() { return _playerData; }

    void MarkDirty();
    // Starts a save on a worker thread, unless one is running.
    void SaveAllData();
    void LoadAllData();
    void DeleteSaveFile();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    PlayerData LoadData();
    std::optional<PlayerData> Read(std::string_view fileName, bool& isMissing) const;
    PlayerData CreateSaveFile();
    void SaveDataAsync();
    void FinishSave();
    void Flush();
    void OnWriteFailed(const std::exception& failure);
    void LogDebug(Log::Level level, std::string_view line) const;

    float _autoSaveInterval;
    bool _isDebug;
    PlayerData _playerData;
    float _timer = 0;
    bool _dirty = false;
    // Valid while a save is running.
    std::future<void> _save;
};

// The live record.
inline PlayerData& Player() {
    return DataManager::Ins->Record();
}

} // namespace Vexo::Data
