#pragma once

#include "Engine/Render/Look.h"
#include "Engine/Render/Renderer.h"

#include <span>
#include <vector>

namespace Engine {

class Button;
class PointerTarget;

// The renderers that reach into a part of the world, in draw order. Drawing and touches both go by it.
class DrawList {
public:
    struct Item {
        const Renderer* renderer;
        Sorting sorting;
        std::size_t placeInHierarchy;
        Rect bounds;
        Look look;
        // Whether a touch stops here, and who then hears of it.
        bool catchesTouches = false;
        PointerTarget* target = nullptr;
    };

    DrawList();

    // Valid until the scene changes.
    std::span<const Item> Collect(const Object& root, const Rect& area);

private:
    // What an object's graphics and children get from the components on it and above it.
    struct Context {
        Sorting sorting;
        Look look;
        bool letsTouchesThrough = false;
        PointerTarget* target = nullptr;
    };

    void Visit(const Object& object, const Context& above);
    static void Apply(Component& component, Context& context);
    static void ApplyButton(const Button& button, Look& look);
    void AddRenderers(const Object& object, const Context& context);

    Rect _area;
    std::vector<Item> _items;
};

} // namespace Engine
