#pragma once

#include "Game/Utils/Prelude.h"

#include <vector>

// Bends a jointed fish: each bone trails the one before it, and a wave runs down the body unless the fish is turning.
class FishSpineAnimator : public Component {
public:
    void SetTurningState(bool isTurning) { _isTurning = isTurning; }

private:
    friend class SeaBuilder;

    void OnCreate() override;
    void OnLateFrame() override;

    // From the neck to the tail.
    std::vector<Ref<Object>> _bones;
    float _boneFollowSpeed = 15;
    float _turnFollowSpeed = 25;
    float _waveSpeed = 5;
    float _waveAmplitude = 20;
    float _waveFrequency = 0.8f;

    float _currentWaveMultiplier = 1;
    bool _isTurning = false;
    std::vector<float> _currentBoneAngles;
};
