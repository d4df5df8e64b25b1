#pragma once

#include "Game/Utils/Prelude.h"

// The knife of the cleaning game. The player drags it across the fish, and every scale that its blade meets takes a
// hit.
class KnifeController : public Component {
public:
    // Puts the knife in play, at the left of the screen.
    void Setup(int knifeLevel);
    void StopInteraction();
    void SetSortingOrder(int order);
    // The buzz and the sound of a hit. Hits that come close together share one.
    void PlayHapticFeedback(bool isDefault);

    // In tutorial mode the knife ignores the player. Leaving it parks the knife, ready to be picked up.
    void SetTutorialMode(bool active);
    // Demonstrates a stroke over and over, for as long as tutorial mode lasts.
    void PlayTutorialAnim(Vec2 start, Vec2 end, float duration);
    void SetKnifeAlpha(float alpha);

private:
    friend class KitchenBuilder;

    static constexpr float VIBRATION_COOLDOWN = 0.05f;

    void OnCreate() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

    void Park(float viewportX);
    void LetGo();
    void FollowPointer();
    void Tilt();

    Ref<SpriteRenderer> _knifeRenderer;
    // Only the blade scrapes. Any other collider on the knife is there to be grabbed.
    Ref<Collider> _blade;
    float _screenMargin = 0.5f;

    Ref<Camera> _cam;
    Vec2 _lastPosition{};
    bool _isInteracting = false;
    int _knifeLevel = 0;
    float _currentSpeed = 0;
    float _currentDeltaX = 0;
    double _lastVibrateTime = 0;
    bool _isDragging = false;
    Vec2 _dragOffset{};
    bool _wasPressed = false;
    bool _isTutorialMode = false;
    Tween _tutMoveTween;
};
