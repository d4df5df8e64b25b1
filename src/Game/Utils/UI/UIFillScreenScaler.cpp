/*
 * Multiplies the native size by the larger of the two parent ratios, each time the component is
 * enabled.
 */
#include "Game/Utils/UI/UIFillScreenScaler.h"

void UIFillScreenScaler::ScaleToFill() {
    // A zero side would be a divisor below.
    if (contentNativeSize.x == 0 || contentNativeSize.y == 0) {
        Log::Warning("Content Native Size chưa được set. Sẽ dùng kích thước 1080x1920.");
        contentNativeSize = DEFAULT_NATIVE_SIZE;
    }
    const Object* parent = Host().Parent();
    if (!parent || parent == &Scene::Root()) {
        Log::Error("UIFillScreenScaler: Đối tượng phải nằm trong một Canvas (phải có đối tượng cha).");
        return;
    }
    if (!parent->FindInParents<Canvas>()) {
        Log::Error("UIFillScreenScaler: Đối tượng cha không phải là phần tử UI.");
        return;
    }
    const Vec2 scale = parent->Size() / contentNativeSize;
    // A 1080 by 1920 picture in a 2160 by 1920 parent has ratios 2 and 1, so it becomes 2160 by
    // 3840 and overflows vertically.
    Host().SetSize(contentNativeSize * std::max(scale.x, scale.y)).SetAnchoredPosition({0, 0});
}
