/*
 * Animates a gain of pearls that the player's data already holds. PlayFlyEffect sets the counter
 * back by the gain and launches the pearls; each one, on landing, moves the counter up a step, and
 * the last one also triggers the caller's callback after a pause.
 */
#include "Game/UI/Popups/PearlsUI_Popup.h"

#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"

namespace {

constexpr float BURST_DURATION = 0.4f;
constexpr float BURST_STAGGER = 0.05f;
constexpr float FLIGHT_DURATION = 0.6f;
constexpr float FLIGHT_STAGGER = 0.08f;
constexpr float LINGER_DURATION = 0.7f;

} // namespace

void PearlsUI_Popup::OnCreate() {
    UpdatePearlText(Player().pearls);
}

void PearlsUI_Popup::UpdatePearlText(int value) {
    _txtPearls->SetNumber(value);
}

void PearlsUI_Popup::PlayFlyEffect(Vec2 startWorldPos, int amountToAdd, Action onAllFinished) {
    // At least one pearl flies, which keeps the division below from being by zero and ensures that
    // the callback has a carrier.
    const int count = std::max(_pearlCount, 1);
    const int startVal = SaturatingAdd(Player().pearls, -amountToAdd);
    UpdatePearlText(startVal);

    // The pearls land in the order in which they set out.
    const Vec2 start = _effectContainer->WorldToLocal(startWorldPos);
    for (int arrivedCount = 1; arrivedCount <= count; ++arrivedCount) {
        // A balance of 500 after a gain of 200 starts at 300, and four pearls show 350, 400, 450
        // and 500. The product is taken in 64 bits so that it cannot overflow, and the last step
        // always adds the whole amount.
        const int shown = startVal + static_cast<int>(std::int64_t{amountToAdd} * arrivedCount / count);
        Action whenDone = arrivedCount == count ? std::exchange(onAllFinished, {}) : Action{};
        FlyPearl(arrivedCount - 1, count, start, [this, shown, whenDone = std::move(whenDone)] {
            UpdatePearlText(shown);
            if (whenDone)
                Tween::Delay(*this, LINGER_DURATION, whenDone);
        });
    }
}

// The path lies in the canvas's own space, so that it holds while the camera moves and zooms.
void PearlsUI_Popup::FlyPearl(int index, int count, Vec2 start, Action onLanded) {
    SoundController::PlaySound(SoundType::Common_OnPop);
    const Ref<Object> pearl = _flyingPearlPrefab.Instantiate(_effectContainer);
    pearl->SetLocalPosition(start).SetScale(0);

    const float burstStart = BURST_STAGGER * static_cast<float>(index);
    // The flights wait until all the pearls have burst out. With four pearls the last burst ends
    // at 0.55 s, and the flights start at 0.6, 0.68, 0.76 and 0.84 s. The wait in the sequence is
    // what remains after a pearl's own burst: 0.2 s for the first, 0.29 s for the last.
    const float flightStart =
        BURST_DURATION + BURST_STAGGER * static_cast<float>(count) + FLIGHT_STAGGER * static_cast<float>(index);
    const Vec2 target = _effectContainer->WorldToLocal(_targetPearlIcon->Position());
    Sequence(*this)
        .Wait(burstStart)
        .Then(Tween::Scale(pearl, 0.6f, BURST_DURATION, Ease::OutBack))
        .With(Tween::LocalPosition(pearl, start + Random().Direction() * _scatterRadius, BURST_DURATION))
        .Wait(flightStart - burstStart - BURST_DURATION)
        .Then(Tween::LocalPosition(pearl, target, FLIGHT_DURATION, Ease::InOutBack))
        .With(Tween::Scale(pearl, 0.4f, FLIGHT_DURATION, Ease::InQuad))
        .OnComplete(*this, [this, pearl, onLanded = std::move(onLanded)] {
            SoundController::PlaySound(SoundType::Common_OnPop);
            pearl->Destroy();
            Tween::PunchScale(_targetPearlIcon, 0.2f, 0.15f);
            onLanded();
        });
}
