/*
 * Lays a countdown and a close button over a full-screen ad, and reports whether the countdown ran
 * out. Build() makes the objects and sets the references that OnCreate() uses, so OnCreate() must
 * not run before they are set. After that OnFrame() counts the seconds in real time, until Close()
 * removes the overlay and calls back.
 */
#include "Platform/Services/AdOverlay.h"

#include "Platform/Services/HouseAd.h"
#include "Platform/Services/Widgets.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr int SECONDS_TO_CLOSE = 2;
constexpr int SECONDS_TO_REWARD = 5;
// Frame times that should add up to a second may fall short of it by a rounding error.
constexpr float TICK_TOLERANCE = 0.001f;

} // namespace

void AdOverlay::Build(Object& root, const HouseAd& ad, bool isRewarded, OnClosed onClosed) {
    Widgets::MakeCanvas(root, Widgets::Level::FullScreenAd);
    ad.BuildFullScreen(root);
    auto& overlay = root.Add<AdOverlay>(isRewarded, std::move(onClosed));

    Object& corner = root.AddChild("corner").Place(Anchor::TOP_RIGHT, {-95, -90}, {});
    // A rewarded ad shows the pill and the button together, so its pill sits further left.
    // Otherwise one replaces the other.
    Object& pill = Widgets::Picture(corner, "countdown", "ui/pill", {isRewarded ? -215 : -90, 0}, {290, 72}).Host();
    overlay._txtCountdown = Widgets::Title(pill, "txtCountdown", "", {0, 2}, {246, 56}, 38);
    overlay._btnClose = Widgets::Picture(corner, "btnClose", "ui/button_close", {}, {110, 110}).Host().Add<Button>();
}

AdOverlay::AdOverlay(bool isRewarded, OnClosed onClosed)
    : _isRewarded(isRewarded), _onClosed(std::move(onClosed)),
      _secondsLeft(isRewarded ? SECONDS_TO_REWARD : SECONDS_TO_CLOSE) {}

void AdOverlay::OnCreate() {
    _btnClose->onClick.Add(*this, &AdOverlay::Close);
    ShowCountdown();
}

void AdOverlay::OnFrame() {
    _sinceLastTick += Time::RealDelta();
    if (_secondsLeft == 0 || _sinceLastTick < 1 - TICK_TOLERANCE)
        return;
    // Subtracting keeps the excess: a tick at 1.01 leaves 0.01 for the next. One frame counts off
    // one second at most, so after a frame of 2.5 seconds the following one ticks again.
    _sinceLastTick -= 1;
    --_secondsLeft;
    ShowCountdown();
}

void AdOverlay::ShowCountdown() {
    const bool isOver = _secondsLeft == 0;
    if (_isRewarded) {
        _txtCountdown->SetText(isOver ? "Reward earned!" : fmt::format("Reward in {}", _secondsLeft));
        return;
    }
    _txtCountdown->SetText(fmt::format("Close in {}", _secondsLeft));
    // The label's parent is the pill, so text and background vanish together as the button
    // appears.
    _txtCountdown->Host().Parent()->SetActive(!isOver);
    _btnClose->SetActive(isOver);
}

void AdOverlay::Close() {
    // The callback is still read after Destroy(), so the component has to outlast that call.
    Host().SetActive(false).Destroy();
    _onClosed(_secondsLeft == 0);
}

} // namespace Platform
