#pragma once

#include "Engine/Render/Atlas.h"
#include "Engine/Render/Finish.h"
#include "Engine/Render/SpriteAsset.h"

#include <deque>
#include <future>
#include <unordered_map>

namespace Engine {

// One rendering of a sprite. Each level has half the resolution of the one before, for sprites that are drawn small.
struct Rendition {
    const SpriteAsset* asset = nullptr;
    Finish finish = Finish::Plain;
    int level = 0;

    bool operator==(const Rendition&) const = default;
};

// Turns sprites into pictures, at one scale. Small ones stay in the atlas; large ones have textures of their own,
// of which the longest unused go when memory is tight. While somebody watches, another thread works ahead.
class PictureCache {
public:
    // `scale` is the frame's pixels for each pixel of a drawing at its native size.
    PictureCache(GraphicsDevice& device, Atlas& atlas, float scale);

    // Takes in a frame's share of the work done ahead. Pictures stay valid until the next call.
    //
    // Until MakeGathered, a picture that has to be made at once is only noted, and one that draws nothing stands
    // in for it: the frame's pictures are then made side by side, and the frame drawn again.
    void BeginFrame();
    // Makes the noted pictures, and says whether there were any. From then on, until the next frame, whatever is
    // missing is made when it is asked for.
    bool MakeGathered();

    Rendition RenditionFor(const SpriteAsset& asset, Finish finish, float pixelsPerDrawingPixel) const;
    // Makes the picture now, unless it or a finer one is there. While somebody watches, a large one is made coarse
    // now and whole on the other thread, and the coarse one stands in until then.
    const Picture& Get(const Rendition& rendition);
    // Null while the picture is still being made.
    const Picture* GetSoon(const Rendition& rendition);

private:
    struct Entry {
        std::optional<Picture> picture;
        std::unique_ptr<Texture> ownTexture;
        std::size_t ownPixels = 0;
        std::uint64_t lastUse = 0;
        int timesMissed = 0;
        bool ordered = false;
        // A coarse picture that stands in until the whole one is made. Its texture is its own, and goes then.
        bool standIn = false;
    };

    struct Hash {
        std::size_t operator()(const Rendition& rendition) const;
    };

    struct Delivery {
        Rendition rendition;
        Cutout cutout;
    };

    glm::ivec2 SizeOf(const Rendition& rendition) const;
    Rendition QuickStandIn(const Rendition& rendition) const;
    Cutout Make(const Rendition& rendition) const;
    const Picture& MakeNow(const Rendition& rendition);
    const Picture* Use(const Rendition& rendition);
    void Store(Entry& entry, const Cutout& cutout);
    void ReleaseStandIns(Rendition rendition);
    void Order(const Rendition& rendition);
    void OrderAhead();
    void StartWork();
    void TakeDeliveries();
    void Evict();
    std::size_t Scaled(std::size_t pixels) const;

    GraphicsDevice& _device;
    Atlas& _atlas;
    const float _scale;
    std::uint64_t _frame = 0;
    std::size_t _ownPixels = 0;
    std::size_t _spritesSeen = 0;
    std::unordered_map<Rendition, Entry, Hash> _entries;
    std::deque<Rendition> _orders;
    bool _gathering = false;
    std::vector<Rendition> _gathered;
    // Last, so that the work ends before anything that it reads goes.
    std::future<std::vector<Delivery>> _work;
};

} // namespace Engine
