#include "Game/Scene/GameScene.h"

#include "Game/Scene/Services.h"
#include "Game/Scene/ViewTemplates.h"

// Components are created in the order in which they are built here, and each stage relies on those before it.
void BuildGameScene(Object& root, const GameOptions& options) {
    GameOptions::Current() = options;
    BuildServices(root);
    BuildUI(root, AllViewTemplates());
}
