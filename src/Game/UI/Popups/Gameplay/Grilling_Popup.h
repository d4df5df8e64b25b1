#pragma once

#include "Game/UI/Popups/Gameplay/BaseCookingPopup.h"
#include "Game/Utils/Data/PlayerData.h"

#include <span>
#include <vector>

class FeedbackTextEffect;

// The grilling game: a cursor runs to and fro along a bar, and a fish keeps all of its meat only when the player
// stops the cursor inside the target zone.
class Grilling_Popup : public BaseCookingPopup {
public:
    // Its first layer, the stove, takes the chopping board's place under the fish.
    Grilling_Popup() : BaseCookingPopup(2) {}

    void Show() override;
    // Starts an attempt. The more stars, the faster the cursor.
    void Setup(const ScaledFishData& data, int fishStars);

    // The button stays in sight either way.
    void SetBackButtonVisible(bool visible);
    // The next tap yields this much, hit or miss.
    void SetTutorialOverrideMeat(int amount) { _tutorialOverrideMeat = amount; }
    // The tutorial's hint.
    void PlayAnim();
    void StopAnim();

private:
    void BuildLayout() override;
    void BuildStove();
    void BuildDecorations();
    void BuildBar(Object& layer);
    void BuildHint();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnTap();
    void OnBackClicked();

    void PlaceTargetZone();
    void ShowControls(bool show);
    void ShowFeedback(bool isSuccess);
    void SetSmoking(bool smoking);
    void DropStove();
    void StartGrilling();
    void ShowDecoration(std::size_t index);
    void SwayDecoration(Ref<Object> item, float size);
    void HideDecorations();
    void StopScenery();
    void ShowFireFrame(Sprite frame);
    Routine AnimateFire();
    Routine AnimateHint();
    Routine PlayHintFrames(Ref<Image> layer, std::span<const Sprite> frames) const;

    Ref<Object> _barArea;
    Ref<Object> _targetZone;
    Ref<Object> _cursor;
    Ref<Object> _stove;
    Ref<Button> _btnStop;
    Material _grillMaterial{Material::Effect::Grill};
    float _browningDuration = 2.5f;
    Ref<ParticleEmitter> _grillFinishPS;
    std::vector<Ref<Object>> _decorItems;
    std::vector<Ref<Image>> _fireObjects;
    std::vector<Sprite> _fireSprites;
    std::vector<Sprite> _preFireSprites;
    float _fireAnimSpeed = 0.1f;
    std::vector<Ref<ParticleEmitter>> _smokeVfx;
    Template<FeedbackTextEffect> _feedbackPrefab;
    Ref<Object> _feedbackContainer;
    Sprite _spriteSuccess;
    Sprite _spriteFail;
    float _baseSpeed = 1;
    float _zoneWidthMin = 0.15f;
    float _zoneWidthMax = 0.3f;
    float _barEndPadding = 30;
    float _appearInterval = 0.1f;
    float _shakeAngle = 5;
    float _shakeDuration = 0.5f;
    float _disappearInterval = 0.05f;
    Ref<AudioSource> _grillingAudio;

    // The hint: a hand that presses, the rings that spread from its finger, and a pulsing line of advice.
    Ref<Image> _sr1;
    Ref<Image> _sr2;
    Ref<Object> _scaleTarget;
    float _frameRate = 12;
    std::vector<Sprite> _spriteList1;
    std::vector<Sprite> _spriteList2;
    int _tutorialOverrideMeat = -1;
    RoutineHandle _animCoroutine;
    Tween _scaleTween;
    Vec2 _initialScale{1, 1};

    bool _isPlaying = false;
    float _direction = 1;
    float _speed = 0;
    float _barWidth = 0;
    float _currentProgress = 0;
    std::vector<Tween> _decorSequences;
    ScaledFishData _currentFishData;
    Ref<FeedbackTextEffect> _feedbackInstance;
    RoutineHandle _fireAnimCoroutine;
};
