/*
 * Turns a fish's bones as a chain that follows the host's rotation, with a sine wave added on top.
 */
#include "Game/Gameplay/CoreLoop/CatchFish/FishSpineAnimator.h"

void FishSpineAnimator::OnCreate() {
    for (const Ref<Object>& bone : _bones)
        _currentBoneAngles.push_back(bone->WorldRotation());
}

void FishSpineAnimator::OnLateFrame() {
    _currentWaveMultiplier = MoveTowards(_currentWaveMultiplier, _isTurning ? 0 : 1, Time::Delta() * 5);
    const float amplitude = _currentWaveMultiplier > 0.01f ? _currentWaveMultiplier * _waveAmplitude : 0;
    const float speed = _isTurning ? _turnFollowSpeed : _boneFollowSpeed;

    float follow = Host().WorldRotation();
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const auto link = static_cast<float>(i);
        float& angle = _currentBoneAngles[i];
        // Later bones follow more slowly, down to a floor of 5: at speed 15, bone 4 uses 9 and
        // bone 7 onwards uses 5.
        angle = LerpAngle(angle, follow, std::max(speed - 1.5f * link, 5.0f) * Time::Delta());
        const auto wave = static_cast<float>(std::sin(Time::Now() * _waveSpeed + _waveFrequency * link));
        _bones[i]->SetWorldRotation(angle + amplitude * wave);
        // Passes on the angle without the wave, so swings do not add up along the body.
        follow = angle;
    }
}
