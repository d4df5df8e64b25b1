/*
 * Declares the question popup. Its callbacks belong to a single opening, so whoever shows it calls
 * Setup each time.
 */
#pragma once

#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/UI/BaseUIView.h"
#include "Game/Utils/Prelude.h"

#include <string_view>

// The question that ends a stay at the cooking station. Each opening hands one answer back to whoever asked.
class BackToBoat_Popup : public BaseUIView {
public:
    void Show() override;
    void Hide() override;
    // The onStay callback may be left out; Stay then simply closes the popup.
    void Setup(std::string_view message, bool allowStay, DataBucket::CookingBackType backType, Action onBack,
               Action onStay = {});

private:
    void BuildLayout() override;
    void OnCreate() override;

    void OnBackClicked();
    void OnStayClicked();
    void Answer(Action& answer);
    void StopAnimation();
    // Leaving is a little faster than arriving: 0.32 seconds against 0.4. The ad delay in
    // OnBackClicked builds on this value too.
    float HideDuration() const { return 0.8f * _animDuration; }

    Ref<Label> _txtMainMessage;
    Ref<Button> _btnBack;
    Ref<Button> _btnStay;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Object> _popupContent;
    float _animDuration = 0.4f;
    float _flyDistance = 300;

    Action _onConfirmBack;
    Action _onConfirmStay;
    DataBucket::CookingBackType _currentBackType = DataBucket::CookingBackType::OutOfFish;
    // Set by the first answer and cleared by Show, so each opening accepts one.
    bool _isAnswered = false;
};
