/*
 * Readies a fish's scales for cleaning, shows an ouch bubble when a scale fails, and works out
 * where scales belong on the body. While enabled it listens on the event bus for the outcome of
 * scales, and a flag lets one bubble finish before the next starts. The grid methods change
 * nothing: they compute points and angles from the layout fields and the spawn area.
 */
#include "Game/Gameplay/CoreLoop/CookFish/FishCookingView.h"

#include "Game/Gameplay/CoreLoop/CookFish/ScaleController.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Game/Utils/Motion.h"

namespace {

// Spacing may be negative to make scales overlap: 0.5 with -0.005 gives 0.495. A step of 0.01 or
// less becomes 0.1, which keeps the division in CalculatePositions away from zero and the number
// of cells bounded.
float GridStep(float cell, float spacing) {
    const float step = cell + spacing;
    return step > 0.01f ? step : 0.1f;
}

} // namespace

void FishCookingView::OnCreate() {
    _ouchVisual->SetActive(false);
    // Without a mouth object, the bubble's own starting place serves as the reference. PlayOuch
    // moves the bubble, so this has to be read beforehand.
    _initialOuchPos = (_mouthPosition ? *_mouthPosition : _ouchVisual->Host()).LocalPosition();
}

void FishCookingView::OnEnable() {
    EventBus::Subscribe(*this, &FishCookingView::OnScaleProcessed);
}

void FishCookingView::OnDisable() {
    EventBus::Unsubscribe(*this, &FishCookingView::OnScaleProcessed);
    Tween::StopAll(*this);
    Tween::StopAll(Host());
}

void FishCookingView::ResetScales(int fishHardness, int knifeLvl) {
    for (const Ref<ScaleController>& scale : _scales) {
        scale->SetActive(true);
        scale->Setup(fishHardness, knifeLvl, _maxSafeSpeed);
    }
}

void FishCookingView::SetSortingOrder(int fishOrder, int scaleOrder) {
    _fishBodyRenderer->sorting.order = fishOrder;
    for (const Ref<ScaleController>& scale : _scales)
        scale->SetOrder(scaleOrder);
    // Over the parasites and the knife.
    _ouchVisual->sorting.order = scaleOrder + 2;
    _particleSystem->sorting.order = scaleOrder + 2;
}

void FishCookingView::PlaySmoke() {
    _particleSystem->Play();
}

void FishCookingView::OnScaleProcessed(const OnScaleProcessedEvent& event) {
    // Failures that come while a bubble is showing make neither a sound nor a second bubble.
    if (!event.isSuccess && !_isPlayingOuch)
        PlayOuch();
}

void FishCookingView::PlayOuch() {
    SoundController::PlaySound(SoundType::Scaling_Ouch);
    _isPlayingOuch = true;
    Object& bubble = _ouchVisual->Host();
    bubble.SetActive(true).SetLocalPosition({}).SetScale(0).SetRotation(Random().Between(-20, 20));
    _ouchVisual->color = Color::White();

    Motion::Wobble(*this, 0.1f);
    // The bubble pops up while drifting to the upper left of the mouth, then fades and shrinks
    // together. The flag is cleared at the very end, when the next failure may show again.
    Sequence(*this)
        .Then(Tween::Scale(bubble, 1, 0.3f, Ease::OutBack))
        .With(Tween::LocalPosition(bubble, _initialOuchPos + Vec2{-1.5f, 1}, 0.5f))
        .With(Tween::ShakeRotation(bubble, 15, 0.4f))
        .Then(Tween::Alpha(_ouchVisual, 0, 0.3f))
        .With(Tween::Scale(bubble, 0, 0.3f, Ease::InBack))
        .Call([this] {
            _ouchVisual->SetActive(false);
            _isPlayingOuch = false;
        });
}

std::vector<Vec2> FishCookingView::CalculatePositions() const {
    // With no area or a size that is not positive there is no grid, and the list is empty.
    if (!_spawnArea || _scaleSize.x <= 0 || _scaleSize.y <= 0)
        return {};
    const Vec2 step{GridStep(_scaleSize.x, _spacingX), GridStep(_scaleSize.y, _spacingY)};
    const Rect bounds = _spawnArea->WorldBounds();
    // The grid begins one step outside the bounds, so that staggered or offset lines still cover
    // the edges.
    const Vec2 topLeft{bounds.min.x - step.x, bounds.max.y + step.y};
    // The two extra cells make up for that margin on both sides. A width of 2 with a step of 0.495
    // gives 4.04 + 2, rounded up to 7 cells.
    const glm::ivec2 cells(glm::ceil(bounds.Size() / step + 2.0f));

    // A line is a row or a column; cells count rightwards and downwards.
    const int along = _orientation == GridDirection::Horizontal ? 0 : 1;
    // Both are vector indices, 0 for x and 1 for y, which lets the same loops fill rows or
    // columns.
    const int across = 1 - along;
    std::vector<Vec2> points;
    for (int line = 0; line < cells[across]; ++line) {
        const float stagger = _useStaggeredGrid && line % 2 == 1 ? 0.5f : 0;
        for (int place = 0; place < cells[along]; ++place) {
            Vec2 cell{};
            cell[across] = static_cast<float>(line);
            cell[along] = static_cast<float>(place) + stagger;
            const Vec2 point = topLeft + cell * Vec2{step.x, -step.y} + _gridOffset;
            // The bounds are just a box around the area. This test drops the points that fall
            // outside its real shape.
            if (_spawnArea->Contains(point))
                points.push_back(point);
        }
    }
    return points;
}

float FishCookingView::CalculateRotation(Vec2 position) const {
    // The angle runs from the radial centre, which moves with the fish, to the point. Without
    // radial rotation the result is 0, and the adjustment does not apply either.
    return _useRadialRotation ? AngleOf(position - (Host().Position() + _radialCenterOffset)) + _angleAdjustment : 0;
}
