#pragma once

#include <string>

class Playtest;

// Carries out one line of the playtest program's input, and gives the line of JSON that answers it.
// Only a FatalError of the game is thrown.
std::string Answer(Playtest& playtest, const std::string& line);
