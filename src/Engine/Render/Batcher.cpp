/*
 * Gathers quads into runs of equal texture and blend, then merges runs into draw calls. Add
 * appends to the open run or starts one; Flush has AssignCalls number the runs, copies the
 * vertices of each call together, draws, and empties the lists for the next frame.
 */
#include "Engine/Render/Batcher.h"

namespace Engine {

namespace {

// Room for the busiest frame, so that play never has to allocate.
constexpr std::size_t RESERVED_QUADS = 4096;
constexpr std::size_t RESERVED_RUNS = 1024;
constexpr std::array QUAD_INDICES{0, 1, 2, 0, 2, 3};

} // namespace

Batcher::Batcher() {
    _vertices.reserve(RESERVED_QUADS * 4);
    _callVertices.reserve(RESERVED_QUADS * 4);
    _indices.reserve(RESERVED_QUADS * QUAD_INDICES.size());
    _runs.reserve(RESERVED_RUNS);
    _calls.reserve(RESERVED_RUNS);
}

void Batcher::Add(const Texture* texture, Blend blend, const Quad& quad) {
    // The bounds start as a single point at the first corner, so that uniting them with the origin
    // cannot enlarge them.
    if (!_runIsOpen || _runs.back().texture != texture || _runs.back().blend != blend)
        _runs.push_back({texture, blend, {quad[0].position, quad[0].position}, _vertices.size(), _vertices.size()});
    _runIsOpen = true;

    Run& run = _runs.back();
    for (const Vertex& vertex : quad) {
        run.bounds = run.bounds.United({vertex.position, vertex.position});
        _vertices.push_back(vertex);
    }
    run.endVertex = _vertices.size();
}

void Batcher::Discard() {
    _vertices.clear();
    _runs.clear();
    _runIsOpen = false;
}

// Gives each run the first matching call that is no earlier than the calls of the runs it
// overlaps. Take textures A, B, A: the third run joins call 0 if it is clear of the second, and
// otherwise opens call 2.
int Batcher::AssignCalls() {
    _calls.clear();
    for (auto run = _runs.begin(); run != _runs.end(); ++run) {
        int earliest = 0;
        // Walks back through the runs below, and stops once the last call is reached, since no run
        // can push it later.
        for (auto under = run; under != _runs.begin() && earliest + 1 < std::ssize(_calls);)
            if (--under; under->call > earliest && under->bounds.Overlaps(run->bounds))
                earliest = under->call;

        // The search includes the overlapped run's own call, because runs keep their order within
        // a call.
        const auto call = std::find_if(_calls.begin() + earliest, _calls.end(), [&](const Run* first) {
            return first->texture == run->texture && first->blend == run->blend;
        });
        run->call = static_cast<int>(call - _calls.begin());
        // These pointers lead into _runs, which must not grow until Flush is done with them.
        if (call == _calls.end())
            _calls.push_back(&*run);
    }
    return static_cast<int>(_calls.size());
}

int Batcher::Flush(GraphicsDevice& device) {
    const int calls = AssignCalls();
    for (int call = 0; call < calls; ++call) {
        _callVertices.clear();
        for (const Run& run : _runs)
            if (run.call == call)
                _callVertices.insert(_callVertices.end(), _vertices.data() + run.firstVertex,
                                     _vertices.data() + run.endVertex);

        const std::size_t indexCount = _callVertices.size() / 4 * QUAD_INDICES.size();
        // The pattern is the same for any call, so the list just grows and is reused: the second
        // quad adds 4, 5, 6, 4, 6, 7.
        while (_indices.size() < indexCount) {
            const int first = static_cast<int>(_indices.size() / QUAD_INDICES.size() * 4);
            for (const int corner : QUAD_INDICES)
                _indices.push_back(first + corner);
        }
        device.DrawTriangles(_calls[call]->texture, _calls[call]->blend, _callVertices, {_indices.data(), indexCount});
    }
    Discard();
    return calls;
}

} // namespace Engine
