#pragma once

#include "Engine/Render/Bitmap.h"

namespace Engine {

// The versions of a picture that a tint cannot give. Each keeps the picture's shape.
enum class Finish { Plain, Grey, Silhouette, Grilled };

void Apply(Finish finish, Bitmap& bitmap);

} // namespace Engine
