/*
 * Sets out the active children of each enabled group in rows, from the top down. Groups are on a
 * roster while enabled, and RebuildAll goes through it. Rebuild walks the rows twice, first to
 * measure the whole block and then to place the children, since the block's size decides where the
 * first row begins.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Render/Roster.h"

namespace Engine {

namespace {

using Children = std::span<const std::unique_ptr<Object>>;

// Calls `visit` with each row's children, inactive ones among them, and with the row's size.
template <class Visit> void ForEachRow(Children children, int columns, float spacing, const Visit& visit) {
    while (!children.empty()) {
        std::size_t length = 0;
        int count = 0;
        // Starts one gap short, as each child adds one: widths 30 and 50 with a spacing of 10 make
        // 90.
        Vec2 size{-spacing, 0};
        for (; length < children.size() && (columns <= 0 || count < columns); ++length) {
            if (const Object& child = *children[length]; child.IsActive()) {
                size = {size.x + spacing + child.Size().x, std::max(size.y, child.Size().y)};
                ++count;
            }
        }
        // Inactive children left over at the end form a row without a count, which must not add a
        // gap to the block.
        if (count > 0)
            visit(children.first(length), size);
        children = children.subspan(length);
    }
}

} // namespace

void LayoutGroup::OnEnable() {
    Roster<LayoutGroup>::Join(*this);
}

void LayoutGroup::OnDisable() {
    Roster<LayoutGroup>::Leave(*this);
}

void LayoutGroup::RebuildAll() {
    for (LayoutGroup* group : Roster<LayoutGroup>::Members())
        group->Rebuild();
}

void LayoutGroup::Rebuild() {
    Vec2 block{0, -spacing.y};
    ForEachRow(Host().Children(), columns, spacing.x, [&](Children, Vec2 size) {
        block = {std::max(block.x, size.x), block.y + spacing.y + size.y};
    });

    const Rect rect = Host().LocalRect();
    const Vec2 bottomLeft = rect.min + (rect.Size() - block) * alignment;
    float top = bottomLeft.y + block.y;
    ForEachRow(Host().Children(), columns, spacing.x, [&](Children row, Vec2 rowSize) {
        float left = bottomLeft.x;
        for (const auto& child : row) {
            if (!child->IsActive())
                continue;
            const Vec2 size = child->Size();
            // Shorter children are aligned within their row: at 0.5, one 40 high in a row of 60
            // sits 10 above the row's bottom.
            const Vec2 corner{left, top - rowSize.y + (rowSize.y - size.y) * alignment.y};
            if (const Vec2 position = corner + size * child->Pivot(); position != child->LocalPosition())
                child->SetLocalPosition(position);
            left += size.x + spacing.x;
        }
        top -= rowSize.y + spacing.y;
    });
}

} // namespace Engine
