#include "Engine/Render/PictureCache.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

namespace Engine {

namespace {

constexpr int COARSEST_LEVEL = 3;
// Filtering keeps a picture smooth down to about half of its size.
constexpr float MOST_TEXELS_PER_PIXEL = 2.1f;
constexpr float LONGEST_SIDE = 4000;
// A sprite that only passes through a small size, as when it pops up, is not worth a coarser picture.
constexpr int MISSES_BEFORE_ORDER = 12;

// In pixels of four bytes, at scale 1.
constexpr std::size_t LARGEST_IN_ATLAS = 180'000;
// A picture larger than this that finds no room on the atlas's pages gets a texture of its own: a new page would
// hold 9 MB for little more than that picture.
constexpr std::size_t OPENS_A_PAGE = 40'000;
// Work ahead stays within about a page of the atlas. The atlas keeps all that it is given, and each page more holds
// 9 MB; what is not made ahead is made when it is first drawn, which costs that frame a few milliseconds.
constexpr std::size_t ATLAS_AHEAD = 2'000'000;
constexpr std::size_t OWN_AHEAD = 3'000'000;
constexpr std::size_t OWN_LIMIT = 9'000'000;
constexpr std::size_t WORK_PER_FRAME = 300'000;
// A picture needed at once is made at once up to this size; a larger one is made coarse until the worker has it.
constexpr std::size_t QUICK_PIXELS = 100'000;
constexpr std::uint64_t FRAMES_BEFORE_EVICTION = 120;
// Threads that make a frame's missing pictures together. Each holds on to memory of its own.
constexpr std::size_t MAKERS = 4;

// What stands in for a picture that is only noted: it draws nothing.
const Picture BLANK;

std::size_t Area(glm::ivec2 size) {
    return static_cast<std::size_t>(size.x) * size.y;
}

} // namespace

std::size_t PictureCache::Hash::operator()(const Rendition& rendition) const {
    return (rendition.asset->index * 4 + static_cast<std::size_t>(rendition.finish)) * 4 + rendition.level;
}

PictureCache::PictureCache(GraphicsDevice& device, Atlas& atlas, float scale)
    : _device(device), _atlas(atlas), _scale(scale) {}

std::size_t PictureCache::Scaled(std::size_t pixels) const {
    return static_cast<std::size_t>(static_cast<float>(pixels) * _scale * _scale);
}

Rendition PictureCache::RenditionFor(const SpriteAsset& asset, Finish finish, float pixelsPerDrawingPixel) const {
    Rendition rendition{&asset, finish};
    float texels = _scale * asset.density;
    for (; rendition.level < COARSEST_LEVEL && texels > pixelsPerDrawingPixel * MOST_TEXELS_PER_PIXEL; texels /= 2)
        ++rendition.level;
    return rendition;
}

glm::ivec2 PictureCache::SizeOf(const Rendition& rendition) const {
    const Vec2 size = rendition.asset->size * std::ldexp(_scale * rendition.asset->density, -rendition.level);
    return glm::clamp(glm::round(size), 1.0f, LONGEST_SIDE);
}

Cutout PictureCache::Make(const Rendition& rendition) const {
    const glm::ivec2 size = SizeOf(rendition);
    Bitmap bitmap = _device.RasterizeSvg(rendition.asset->file, size.x, size.y);
    Apply(rendition.finish, bitmap);
    return Cutout(bitmap);
}

const Picture* PictureCache::Use(const Rendition& rendition) {
    const auto found = _entries.find(rendition);
    if (found == _entries.end())
        return nullptr;
    Entry& entry = found->second;
    entry.lastUse = _frame;
    return entry.picture ? &*entry.picture : nullptr;
}

const Picture& PictureCache::Get(const Rendition& rendition) {
    if (const Picture* picture = Use(rendition))
        return *picture;
    if (_device.IsWatched()) {
        for (Rendition finer = rendition; finer.level-- > 0;) {
            if (const Picture* standIn = Use(finer)) {
                if (++_entries[rendition].timesMissed >= MISSES_BEFORE_ORDER)
                    Order(rendition);
                return *standIn;
            }
        }
        // Making a large picture would hold the frame up for longer than a frame lasts.
        if (const Rendition quick = QuickStandIn(rendition); quick.level > rendition.level) {
            Order(rendition);
            if (const Picture* standIn = Use(quick))
                return *standIn;
            _entries[quick].standIn = true;
            return MakeNow(quick);
        }
    }
    return MakeNow(rendition);
}

const Picture& PictureCache::MakeNow(const Rendition& rendition) {
    if (_gathering) {
        if (std::ranges::find(_gathered, rendition) == _gathered.end())
            _gathered.push_back(rendition);
        return BLANK;
    }
    Store(_entries[rendition], Make(rendition));
    return *Use(rendition);
}

bool PictureCache::MakeGathered() {
    _gathering = false;
    if (_gathered.empty())
        return false;
    // The costliest first, so that no thread is left with one of them at the end.
    std::vector<std::size_t> costliestFirst(_gathered.size());
    std::iota(costliestFirst.begin(), costliestFirst.end(), 0);
    std::ranges::stable_sort(costliestFirst, std::ranges::greater(),
                             [&](std::size_t index) { return _gathered[index].asset->bytes; });
    std::vector<std::optional<Cutout>> made(_gathered.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t taken; (taken = next++) < _gathered.size();)
            made[costliestFirst[taken]].emplace(Make(_gathered[costliestFirst[taken]]));
    };
    const std::size_t threads =
        std::min(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MAKERS), _gathered.size());
    std::vector<std::future<void>> working;
    for (std::size_t helper = 1; helper < threads; ++helper)
        working.push_back(std::async(std::launch::async, work));
    work();
    for (std::future<void>& helper : working)
        helper.get();
    // In the order in which they were asked for, so that the atlas is laid out as in any other run. Every one was
    // made by now, since a worker that failed has thrown from get() above; the lint cannot follow the threads.
    for (std::size_t index = 0; index < _gathered.size(); ++index)
        Store(_entries[_gathered[index]], *made[index]); // NOLINT(bugprone-unchecked-optional-access)
    _gathered.clear();
    return true;
}

// The finest rendition that is quick to make, up to the coarsest there is.
Rendition PictureCache::QuickStandIn(const Rendition& rendition) const {
    Rendition quick = rendition;
    while (quick.level < COARSEST_LEVEL && Area(SizeOf(quick)) > Scaled(QUICK_PIXELS))
        ++quick.level;
    return quick;
}

const Picture* PictureCache::GetSoon(const Rendition& rendition) {
    if (!_device.IsWatched())
        return &Get(rendition);
    for (Rendition finer = rendition; finer.level >= 0; --finer.level)
        if (const Picture* picture = Use(finer))
            return picture;
    Order(rendition);
    return nullptr;
}

void PictureCache::Store(Entry& entry, const Cutout& cutout) {
    const glm::ivec2 size{cutout.bitmap.width, cutout.bitmap.height};
    entry.lastUse = _frame;
    if (!entry.standIn && Area(size) <= Scaled(LARGEST_IN_ATLAS) && std::max(size.x, size.y) <= Atlas::PAGE_SIZE) {
        entry.picture = Area(size) <= Scaled(OPENS_A_PAGE) ? _atlas.Add(cutout) : _atlas.AddToOpenPages(cutout);
        if (entry.picture)
            return;
    }
    entry.ownTexture = _device.CreateTexture(size.x, size.y);
    entry.picture = cutout.WriteTo(*entry.ownTexture, size, {});
    entry.ownPixels = Area(size);
    _ownPixels += entry.ownPixels;
}

void PictureCache::BeginFrame() {
    _gathering = true;
    // The first frame does nothing that it can do without.
    if (_frame++ > 0 && _device.IsWatched()) {
        TakeDeliveries();
        if (!_work.valid())
            StartWork();
    }
    Evict();
}

void PictureCache::Order(const Rendition& rendition) {
    if (Entry& entry = _entries[rendition]; !entry.picture && !std::exchange(entry.ordered, true))
        _orders.push_back(rendition);
}

// Orders the next of the loaded sprites for which there is room.
void PictureCache::OrderAhead() {
    const std::deque<SpriteAsset>& assets = SpriteAsset::All();
    while (_orders.empty() && _spritesSeen < assets.size()) {
        const Rendition rendition{&assets[_spritesSeen++]};
        const std::size_t pixels = Area(SizeOf(rendition));
        if (pixels <= Scaled(LARGEST_IN_ATLAS) ? _atlas.UsedPixels() + pixels <= Scaled(ATLAS_AHEAD)
                                               : _ownPixels + pixels <= Scaled(OWN_AHEAD))
            Order(rendition);
    }
}

// The work comes in lots that can be uploaded in one frame, or else of one picture.
void PictureCache::StartWork() {
    std::vector<Rendition> lot;
    std::size_t pixels = 0;
    for (OrderAhead(); !_orders.empty(); OrderAhead()) {
        pixels += Area(SizeOf(_orders.front()));
        if (pixels > Scaled(WORK_PER_FRAME) && !lot.empty())
            break;
        lot.push_back(_orders.front());
        _orders.pop_front();
    }
    if (lot.empty())
        return;
    _work = std::async(std::launch::async, [this, lot = std::move(lot)] {
        std::vector<Delivery> deliveries;
        for (const Rendition& rendition : lot)
            deliveries.push_back({rendition, Make(rendition)});
        return deliveries;
    });
}

void PictureCache::TakeDeliveries() {
    if (!_work.valid() || _work.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    for (const Delivery& delivery : _work.get()) {
        if (Entry& entry = _entries[delivery.rendition]; !entry.picture)
            Store(entry, delivery.cutout);
        ReleaseStandIns(delivery.rendition);
    }
}

void PictureCache::ReleaseStandIns(Rendition rendition) {
    while (rendition.level++ < COARSEST_LEVEL) {
        if (const auto found = _entries.find(rendition); found != _entries.end() && found->second.standIn) {
            _ownPixels -= found->second.ownPixels;
            _entries.erase(found);
        }
    }
}

void PictureCache::Evict() {
    while (_ownPixels > Scaled(OWN_LIMIT)) {
        Entry* oldest = nullptr;
        for (auto& [rendition, entry] : _entries)
            if (entry.ownTexture && (!oldest || entry.lastUse < oldest->lastUse))
                oldest = &entry;
        if (!oldest || oldest->lastUse + FRAMES_BEFORE_EVICTION > _frame)
            return;
        _ownPixels -= oldest->ownPixels;
        *oldest = {};
    }
}

} // namespace Engine
