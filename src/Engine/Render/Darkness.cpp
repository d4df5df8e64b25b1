/*
 * Draws a sheet of shade over the part of the main view below startY. For each point that the
 * painter asks about, depth sets the cover, and the lights then take their shares away and leave a
 * little of their colour.
 */
#include "Engine/Render/Darkness.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Roster.h"

namespace Engine {

namespace {

constexpr glm::ivec2 CELLS{40, 24};
// How much of a light's colour hangs in the darkness that it has driven back.
constexpr float HAZE = 0.13f;

} // namespace

Rect Darkness::WorldBounds() const {
    const Rect view = Camera::MainView();
    // Clipping both ends to startY leaves a rectangle of no height when the view lies wholly above
    // it.
    return {{view.min.x, std::min(view.min.y, startY)}, {view.max.x, std::min(view.max.y, startY)}};
}

void Darkness::Draw(Painter& painter) const {
    const std::vector<Light*>& lights = Roster<Light>::Members();
    painter.SetSpace({});
    painter.DrawShaded(nullptr, WorldBounds(), CELLS, [&](Vec2 point) {
        const float depth = startY == fullY ? 1 : InverseLerp(startY, fullY, point.y);
        float cover = color.a * depth;
        Color haze = Color::Black();
        for (const Light* light : lights) {
            // Each light lifts a share of what remains: a cover of 0.8 under two strengths of 0.5
            // goes to 0.4, then 0.2.
            const float lifted = cover * light->StrengthAt(point);
            cover -= lifted;
            haze = Lerp(haze, light->color, lifted * HAZE);
        }
        // The colour is already multiplied by the cover, and the haze is added on top.
        return ToPixel({color.r * cover + haze.r, color.g * cover + haze.g, color.b * cover + haze.b, cover});
    });
}

} // namespace Engine
