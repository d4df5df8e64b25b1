#pragma once

#include "Game/Utils/Prelude.h"

#include <vector>

// Keeps its sources silent while the player has sound switched off.
class AudioVolumeController : public Component {
public:
    explicit AudioVolumeController(std::vector<Ref<AudioSource>> audioSources)
        : _audioSources(std::move(audioSources)) {}

    // A new child of `parent` with a looping source that obeys the switch. It is not yet playing.
    static AudioSource& AddLoop(Object& parent, std::string name, std::string_view clip, float volume);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ApplyVolumeSetting(bool isSoundOn);
    void SetMuted(bool muted) const;

    std::vector<Ref<AudioSource>> _audioSources;
    std::vector<float> _originalVolumes;
    std::optional<bool> _lastIsSoundState;
};
