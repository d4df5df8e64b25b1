#pragma once

#include "Engine/Render/GraphicsDevice.h"

#include <array>
#include <vector>

namespace Engine {

// Its corners, in order around it.
using Quad = std::array<Vertex, 4>;

// Collects a frame's quads and sends them in few calls. A run of quads joins an earlier call with the same
// texture whenever nothing that came in between overlaps it, so the frame looks as if drawn in order.
class Batcher {
public:
    Batcher();

    void Add(const Texture* texture, Blend blend, const Quad& quad);
    // What is added next is unrelated to what came before, and may lie far from it.
    void EndRun() { _runIsOpen = false; }
    // Forgets what was added, because something is about to cover it all.
    void Discard();
    // Returns the number of calls that it took.
    int Flush(GraphicsDevice& device);

private:
    struct Run {
        const Texture* texture;
        Blend blend;
        Rect bounds;
        std::size_t firstVertex;
        std::size_t endVertex;
        int call = 0;
    };

    int AssignCalls();

    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    bool _runIsOpen = false;
    // The first run of each call.
    std::vector<const Run*> _calls;
    std::vector<Vertex> _callVertices;
    std::vector<int> _indices;
};

} // namespace Engine
