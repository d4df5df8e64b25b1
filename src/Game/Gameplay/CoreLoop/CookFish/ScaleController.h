#pragma once

#include "Game/Utils/Prelude.h"

#include <vector>

class KnifeController;

enum class ScaleType { Default, Barnacle, SeaLice, Worm };

// One scale or parasite on the board fish. Enough hits send it flying; a plain scale that is hit too fast may tear.
class ScaleController : public Component {
public:
    void Setup(int scaleHardness, int knifeLevel, float maxSpeed);
    // Parasites draw one above the plain scales.
    void SetOrder(int order);
    void OnHitByKnife(KnifeController& knife, bool isMovingRight, float knifeSpeed);

    ScaleType Type() const { return _scaleType; }
    bool IsProcessed() const { return _isProcessed; }

private:
    friend class KitchenBuilder;

    void OnEnable() override;

    void MarkProcessed();
    void FailScale();
    void SuccessScale();
    Routine Wriggle();

    ScaleType _scaleType = ScaleType::Default;
    Ref<SpriteRenderer> _renderer;
    Ref<Collider> _collider;
    Color _failColor{1, 0.3f, 0.3f, 1};
    int _fixedHardness = 1;
    std::vector<Sprite> _wormSprites;
    float _wormAnimSpeed = 0.2f;

    float _limitSpeed = 0;
    int _scaleHardness = 1;
    int _hitsRequired = 1;
    int _currentHits = 0;
    bool _isProcessed = false;
    RoutineHandle _animCoroutine;
};
