#pragma once

#include "Engine/Assets/ContentValue.h"

#include <string>
#include <vector>

namespace TessalySDK {

// The texts of a list that the designers may leave out.
inline std::vector<std::string> ReadTexts(const Engine::ContentValue& list) {
    std::vector<std::string> texts;
    for (const Engine::ContentValue& item : list.OptionalItems())
        texts.push_back(item.String());
    return texts;
}

} // namespace TessalySDK
