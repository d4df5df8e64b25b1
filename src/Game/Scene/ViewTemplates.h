#pragma once

#include "Game/UI/UIManager.h"

// Every screen and popup of the game.
ViewTemplates AllViewTemplates();
