#pragma once

#include "Engine/Engine.h"

#include <functional>

namespace Platform {

struct HouseAd;

// A full-screen ad with its countdown. A rewarded one may be closed at any time, any other once that has run out.
class AdOverlay : public Engine::Component {
public:
    using OnClosed = std::function<void(bool watchedToEnd)>;

    // Furnishes `root` as the overlay.
    static void Build(Engine::Object& root, const HouseAd& ad, bool isRewarded, OnClosed onClosed);

    AdOverlay(bool isRewarded, OnClosed onClosed);

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowCountdown();
    void Close();

    bool _isRewarded;
    OnClosed _onClosed;
    int _secondsLeft;
    float _sinceLastTick = 0;
    Engine::Ref<Engine::Label> _txtCountdown;
    Engine::Ref<Engine::Button> _btnClose;
};

} // namespace Platform
