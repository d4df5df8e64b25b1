/*
 * Starts from the height found at each enable and restores it on disable, so switching it on and
 * off never makes the rectangle creep.
 */
#include "Game/UI/Anim/ArrowFloating.h"

void ArrowFloating::OnEnable() {
    _startY = Host().AnchoredPosition().y;
    _tween = Tween::AnchoredY(Host(), _startY + _moveDistance, _duration, _easeType)
                 .Loop(Cycle::Yoyo)
                 .RealTime(_ignoreTimeScale);
}

void ArrowFloating::OnDisable() {
    _tween.Stop();
    Host().SetAnchoredY(_startY);
}
