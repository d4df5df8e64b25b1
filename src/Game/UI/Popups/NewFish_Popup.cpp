/*
 * Announces new fish one at a time. AddToQueue starts the chain if none is running, SetupInternal
 * plays the banner, and Finish schedules ShowNextInQueue, which shows the next icon or clears the
 * running flag. The queue and the flag are static, so they outlast a single showing.
 */
#include "Game/UI/Popups/NewFish_Popup.h"

#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/EventBus/EventBus.h"

namespace {
constexpr float FOLDED_WIDTH = 220;
constexpr float FLIGHT_DURATION = 0.6f;
constexpr float FLIGHT_LIFT = 300;
} // namespace

void NewFish_Popup::AddToQueue(Sprite icon) {
    s_waitingQueue->push(icon);
    if (!*s_isSequenceRunning)
        ShowNextInQueue();
}

void NewFish_Popup::ShowNextInQueue() {
    while (!s_waitingQueue->empty()) {
        const Sprite icon = s_waitingQueue->front();
        s_waitingQueue->pop();
        // If the popup cannot be shown, its icon is dropped and the loop tries the next one.
        if (const Ref<NewFish_Popup> popup = UIManager::Instance()->ShowPopup<NewFish_Popup>(false)) {
            *s_isSequenceRunning = true;
            popup->SetupInternal(icon);
            return;
        }
    }
    *s_isSequenceRunning = false;
}

void NewFish_Popup::OnCreate() {
    _defaultBoardLocalPos = _imgBoard->Host().LocalPosition();
}

void NewFish_Popup::Show() {
    BaseUIView::Show();
    SoundController::PlaySound(SoundType::Common_OnPop);
}

void NewFish_Popup::Hide() {
    BaseUIView::Hide();
    SoundController::PlaySound(SoundType::Common_OnPop);
}

void NewFish_Popup::SetupInternal(Sprite icon) {
    if (icon)
        _imgFishIcon->sprite = icon;
    EventBus::Publish(OnNewFishPopupOpenEvent{});

    Object& board = _imgBoard->Host();
    Tween::StopAll(board);
    _imgBoard->SetNativeSize();
    // Read between SetNativeSize and the fold, because the previous run left the board at
    // FOLDED_WIDTH.
    const float fullWidth = board.Size().x;
    board.SetLocalPosition(_defaultBoardLocalPos).SetWidth(FOLDED_WIDTH).SetScale(0);
    _title->SetScale(0);
    Sequence(*this)
        .Then(Tween::Scale(board, 1.0f, 0.3f, Ease::OutBack))
        .Then(Tween::Width(board, fullWidth, 0.5f, Ease::OutBack))
        .With(Tween::Scale(_title, 1.0f, 0.5f, Ease::OutBack))
        .Wait(1.5f)
        .Then(Tween::Width(board, FOLDED_WIDTH, 0.4f, Ease::InBack))
        .With(Tween::Scale(_title, 0.0f, 0.4f, Ease::InBack))
        .Then(Tween::Value(board, 0, 1, FLIGHT_DURATION, Ease::Linear, [this](float t) { PlaceAlongFlight(t); }))
        .With(Tween::Scale(board, 0.0f, FLIGHT_DURATION, Ease::InBack))
        .OnComplete(*this, [this] { Finish(); });
}

// Follows a quadratic Bézier curve. Its control point is 300 above the midpoint, so at t = 0.5 the
// board is 150 above it.
void NewFish_Popup::PlaceAlongFlight(float t) {
    const Vec2 from = _defaultBoardLocalPos;
    const Vec2 to = _targetCollectionPos->LocalPosition();
    const Vec2 control = (from + to) / 2.0f + Vec2{0, FLIGHT_LIFT};
    _imgBoard->Host().SetLocalPosition(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
}

void NewFish_Popup::Finish() {
    UIManager::Instance()->HidePopup<NewFish_Popup>();
    EventBus::Publish(OnNewFishPopupCompleteEvent{});
    // The running flag stays set during this pause, so an icon added meanwhile waits in the queue.
    Tween::Delay(*this, 0.5f, ShowNextInQueue);
}
