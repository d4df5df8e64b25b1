#pragma once

#include "Game/Utils/EventBus/Events.h"
#include "Game/Utils/Prelude.h"

#include <vector>

class ScaleController;

// A fish as it lies on the board and the grill: its body, its scales, its ouch and its smoke. It also holds the grid
// by which its scales are laid out.
class FishCookingView : public Component {
public:
    enum class GridDirection { Horizontal, Vertical };

    int TotalScales() const { return static_cast<int>(_scales.size()); }
    void ResetScales(int fishHardness, int knifeLvl);
    void SetSortingOrder(int fishOrder, int scaleOrder);
    void PlaySmoke();

    // The grid's points inside the spawn area, in the world, and the turn of a scale at such a point.
    std::vector<Vec2> CalculatePositions() const;
    float CalculateRotation(Vec2 position) const;

private:
    friend class KitchenBuilder;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnScaleProcessed(const OnScaleProcessedEvent& event);
    void PlayOuch();

    Ref<SpriteRenderer> _fishBodyRenderer;
    Ref<ParticleEmitter> _particleSystem;
    Ref<Collider> _spawnArea;
    Ref<Object> _scaleContainer;
    float _maxSafeSpeed = 40;
    Ref<SpriteRenderer> _ouchVisual;
    Ref<Object> _mouthPosition;

    GridDirection _orientation = GridDirection::Horizontal;
    Vec2 _scaleSize{0.5f, 0.5f};
    float _spacingX = -0.005f;
    float _spacingY = -0.0075f;
    Vec2 _gridOffset{};
    bool _useStaggeredGrid = true;
    bool _useRadialRotation = false;
    Vec2 _radialCenterOffset{};
    float _angleAdjustment = -90;

    std::vector<Ref<ScaleController>> _scales;
    bool _isPlayingOuch = false;
    Vec2 _initialOuchPos{};
};
