#include "Game/Gameplay/AudioVolumeController.h"

#include "Game/Utils/Data/DataManager.h"

AudioSource& AudioVolumeController::AddLoop(Object& parent, std::string name, std::string_view clip, float volume) {
    Object& object = parent.AddChild(std::move(name));
    auto& source = object.Add<AudioSource>();
    source.clip = AudioClip::Load(clip);
    source.volume = volume;
    source.loop = true;
    object.Add<AudioVolumeController>(std::vector<Ref<AudioSource>>{source});
    return source;
}

void AudioVolumeController::OnFirstFrame() {
    for (const Ref<AudioSource>& source : _audioSources)
        _originalVolumes.push_back(source ? source->volume : 0);
    ApplyVolumeSetting(!DataManager::Ins || Player().isSound);
}

void AudioVolumeController::OnFrame() {
    if (DataManager::Ins && Player().isSound != _lastIsSoundState)
        ApplyVolumeSetting(Player().isSound);
}

void AudioVolumeController::ApplyVolumeSetting(bool isSoundOn) {
    _lastIsSoundState = isSoundOn;
    for (std::size_t index = 0; index < _audioSources.size(); ++index) {
        if (AudioSource* source = _audioSources[index].Get()) {
            source->volume = isSoundOn ? _originalVolumes[index] : 0;
            // Whoever starts or fades the source writes its volume too.
            source->muted = !isSoundOn;
        }
    }
}
