#include "Game/Gameplay/AudioVolumeController.h"

#include "Game/Utils/Data/DataManager.h"

namespace {

bool IsSoundOn() {
    return !DataManager::Ins || Player().isSound;
}

} // namespace

AudioSource& AudioVolumeController::AddLoop(Object& parent, std::string name, std::string_view clip, float volume) {
    Object& object = parent.AddChild(std::move(name));
    auto& source = object.Add<AudioSource>();
    source.clip = AudioClip::Load(clip);
    source.volume = volume;
    source.loop = true;
    object.Add<AudioVolumeController>(std::vector<Ref<AudioSource>>{source});
    return source;
}

// A source may be started in the very frame in which it is activated.
void AudioVolumeController::OnEnable() {
    SetMuted(!IsSoundOn());
    _lastIsSoundState.reset();
}

void AudioVolumeController::OnFirstFrame() {
    for (const Ref<AudioSource>& source : _audioSources)
        _originalVolumes.push_back(source ? source->volume : 0);
}

void AudioVolumeController::OnFrame() {
    if (_lastIsSoundState != IsSoundOn())
        ApplyVolumeSetting(IsSoundOn());
}

void AudioVolumeController::ApplyVolumeSetting(bool isSoundOn) {
    _lastIsSoundState = isSoundOn;
    for (std::size_t index = 0; index < _audioSources.size(); ++index)
        if (_audioSources[index])
            _audioSources[index]->volume = isSoundOn ? _originalVolumes[index] : 0;
    SetMuted(!isSoundOn);
}

// Whoever starts or fades a source writes its volume too, so that alone would not keep it silent.
void AudioVolumeController::SetMuted(bool muted) const {
    for (const Ref<AudioSource>& source : _audioSources)
        if (source)
            source->muted = muted;
}
