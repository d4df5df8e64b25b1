#pragma once

#include "Game/Utils/Prelude.h"

// Tells the attribution service of every minute played since the launch.
class AppsFlyerTimer : public Component {
private:
    static constexpr int MAX_LEVEL = 200;
    static constexpr float INTERVAL = 60;

    void OnFirstFrame() override;
    Routine SendPlayTime();

    int _currentLevel = 1;
};
