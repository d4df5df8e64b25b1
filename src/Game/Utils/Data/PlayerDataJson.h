#pragma once

#include "Game/Utils/Data/PlayerData.h"

// The text of the save file.
namespace Vexo::Data {

// Compact, with every field in the order of its declaration.
std::string ToJson(const PlayerData& data);

// Unknown keys are ignored and absent ones keep their defaults. Throws unless the text is a JSON object whose
// fields have the right types.
PlayerData PlayerDataFromJson(std::string_view text);

} // namespace Vexo::Data
