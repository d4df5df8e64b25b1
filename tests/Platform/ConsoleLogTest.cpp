/*
 * Checks that log markup becomes terminal colour codes or is removed, while other angle brackets
 * stay.
 */
#include "Platform/ConsoleLog.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsoleLog, TagsBecomeColoursOnATerminalAndAreDroppedElsewhere) {
    struct Case {
        const char* line;
        const char* plain;
        const char* terminal;
    };
    // An unknown colour is dropped even on a terminal, and #ff8000 becomes 255, 128, 0.
    for (const Case c : {Case{"<color=red>Mất</color> mạng", "Mất mạng", "\033[31mMất\033[39m mạng"},
                         {"<b><color=#ff8000>x", "x", "\033[1m\033[38;2;255;128;0mx"},
                         {"1 < 2 <color=puce>Ref<T> <", "1 < 2 Ref<T> <", "1 < 2 Ref<T> <"}}) {
        EXPECT_EQ(Platform::RenderLogTags(c.line, false), c.plain);
        EXPECT_EQ(Platform::RenderLogTags(c.line, true), c.terminal);
    }
}

} // namespace
