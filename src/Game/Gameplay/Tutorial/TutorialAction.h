#pragma once

#include "Game/Utils/EventBus/Events.h"
#include "Game/Utils/Prelude.h"

// One step of the tutorial: it sets the stage, waits for the player to do what it teaches, and reports back.
class TutorialAction {
public:
    virtual ~TutorialAction() = default;

    // Runs the step on the tutorial manager. `onComplete` is called once, perhaps before this returns.
    void Execute(Action onComplete) const;

protected:
    static bool HasStickInput();
    // Waits until the cook stands in the zone, and locks the joystick there so that the zone's button stays.
    static Routine HoldCookIn(InteractionZoneType zone);
    // Locks the other zones and hides their labels.
    static void SingleOut(InteractionZoneType zone);
    // Takes the camera off the cook for a close look at a station, and zooms out again.
    static Routine ShowStation(float x, float travelTime);

private:
    virtual Routine Play() const = 0;

    Routine PlayAndReport(Action onComplete) const;
};
