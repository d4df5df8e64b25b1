#pragma once

#include "Game/Gameplay/Layers.h"

#include <string>

class ChestDaily;
class HookController;

// A chest in the sea. The hook opens it once a day, and waits while its pearls are claimed.
class TreasureChest : public Component {
public:
    // Closes the chest and puts it back, to be opened again.
    void ResetVisual();

private:
    friend class SeaBuilder;

    void OnCreate() override;
    void OnFirstFrame() override { CheckDailyReset(); }
    void OnContactEnter(const Contact& contact) override;

    void CheckDailyReset();
    void OpenChest(Ref<HookController> hook);
    void OnHookInteract(Ref<HookController> hook);

    std::string _chestID = "Chest_01";
    Layers _hookLayer = Layer::HOOK;
    int _rewardAmount = 100;
    bool _destroyOnOpen = true;
    Ref<SpriteRenderer> _renderer;
    Sprite _openedSprite;
    Ref<ParticleEmitter> _openFX;
    Ref<ChestDaily> _daily;

    Sprite _closedSprite;
    bool _isOpened = false;
};
