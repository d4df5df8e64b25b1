/*
 * Assembles the game by running the builders in dependency order: services, outside services,
 * world, UI and last the tutorial. Inside the world the GameplayManager comes first, because the
 * deck, sea, kitchen and market builders all receive it. The deck precedes the sea, which needs
 * the rod tip that the deck returns.
 */
#include "Game/Scene/GameScene.h"

#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/Gameplay/Quest/QuestManager.h"
#include "Game/Gameplay/Tutorial/TutorialManager.h"
#include "Game/Scene/DeckBuilder.h"
#include "Game/Scene/KitchenBuilder.h"
#include "Game/Scene/MarketBuilder.h"
#include "Game/Scene/OutsideServices.h"
#include "Game/Scene/SeaBuilder.h"
#include "Game/Scene/Services.h"
#include "Game/Scene/ViewTemplates.h"
#include "Game/Utils/Data/GameContent.h"

namespace {
void BuildWorld(Object& world) {
    auto& gameplay = world.AddChild("GameplayManager").Add<GameplayManager>();
    Object& rodTipPoint = DeckBuilder::Build(world, gameplay);
    SeaBuilder::Build(world, gameplay, rodTipPoint);
    KitchenBuilder::Build(world, gameplay);
    MarketBuilder::Build(world, gameplay);
    world.AddChild("QuestManager").Add<QuestManager>(GameContent::Get().Quests());
}
} // namespace

// Components are created in the order in which they are built here, and each stage relies on those before it.
void BuildGameScene(Object& root, const GameOptions& options, const Providers& providers) {
    // Has to come first: BuildOutsideServices reads GameOptions::Current() instead of receiving
    // the options.
    GameOptions::Current() = options;
    BuildServices(root);
    BuildOutsideServices(root, providers);
    root.Build("World", BuildWorld);
    BuildUI(root, AllViewTemplates());
    root.AddChild("TutorialManager").Add<TutorialManager>(TutorialScenario::LoadAll());
}
