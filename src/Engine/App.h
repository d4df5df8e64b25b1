#pragma once

#include "Engine/Device.h"
#include "Engine/Scene/Ref.h"

// The running application, as the game sees it.
namespace Engine::App {

const Device& GetDevice();

// Ends the run once this frame is over.
void Quit();

void SetTargetFrameRate(int framesPerSecond);
void SetVerticalSync(bool on);

// Pauses the game under something that fills the screen, such as an ad. The components hear of it as a loss of
// focus and a pause. Until Uncover, sound, physics, routines and tweens stand still; touches and posted work go
// on, and only the components of `cover` and its children get frames, in which real time passes.
void Cover(Ref<Object> cover);
void Uncover();

} // namespace Engine::App
