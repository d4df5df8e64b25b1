/*
 * Rebuilds the line's points after each frame's movement, keeping the first on the rod's tip and
 * the last on the hook.
 */
#include "Game/Gameplay/CoreLoop/CatchFish/FishingLine.h"

#include "Game/Gameplay/CoreLoop/GameplayManager.h"

namespace {

// Enough for the longest cable, so that the trail never allocates during a dive.
constexpr std::size_t TRAIL_CAPACITY = 1024;

} // namespace

void FishingLine::OnCreate() {
    _lineRenderer = Host().Get<LineRenderer>();
    _lineRenderer->points.reserve(TRAIL_CAPACITY);
}

void FishingLine::OnLateFrame() {
    const bool isFishing = GameplayManager::Instance->CurrentState() == GameState::Fishing;
    if (!isFishing)
        _isRetracting = false;

    std::vector<Vec2>& points = _lineRenderer->points;
    const Vec2 hook = _hookPoint->Position();
    // The last point moves with the hook, so spacing is measured from the one before it. A new
    // point goes in between once that gap reaches _segmentLength; resizing to 2 drops the trail.
    if (!isFishing || _isRetracting || points.empty())
        points.resize(2);
    else if (Distance(points[points.size() - 2], hook) >= _segmentLength)
        points.insert(points.end() - 1, hook);
    points.front() = RodTip();
    points.back() = hook;
}
