#pragma once

#include "Game/Utils/Prelude.h"

struct ViewTemplates;

// The camera, the save manager and the audio controllers, which all else relies on.
void BuildServices(Object& root);

// The canvas, its containers, the popups' blocker and the UIManager.
void BuildUI(Object& root, const ViewTemplates& templates);
