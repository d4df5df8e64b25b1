#pragma once

#include "Game/Utils/Prelude.h"

#include <string>

// One dish on the trading tray: a button with the meat's picture and its value.
class TradingMeatItemUI : public Component {
public:
    static inline const Vec2 SIZE{160, 150};

    static TradingMeatItemUI& Build(Object& root);

    // Without a sprite the picture stays as it was.
    void Setup(int amount, Sprite sprite, std::string fishId);
    // Lifts the dish off the tray. Settle stops that and every other motion.
    void FlyOut();
    void Settle();

    Engine::Button& Button() const { return *_btn; }
    Image& GetMeatImage() const { return *_imgMeat; }
    const std::string& CurrentFishID() const { return _currentFishID; }

private:
    Ref<Engine::Button> _btn;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _imgMeat;
    Ref<Label> _txtAmount;
    float _maxWidth = 155;
    float _maxHeight = 119;
    std::string _currentFishID;
};
