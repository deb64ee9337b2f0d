#include "stats/player_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlayerNames, NameRule) {
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {"Player 1", true},
        {"Ann", true},
        {std::string(30, 'x'), true},
        {"Jos\xe9", true},
        {"Versions", true},
        {"", false},
        {std::string(31, 'x'), false},
        {" Ann", false},
        {"Ann ", false},
        {"A=B", false},
        {"[Ann", false},
        {"Ann]", false},
        {"a\\b", false},
        {"a/b", false},
        {"a:b", false},
        {"a*b", false},
        {"a?b", false},
        {"a\"b", false},
        {"a<b", false},
        {"a>b", false},
        {"a|b", false},
        {"a\tb", false},
        {"a\r\nb", false},
        {std::string("a\0b", 3), false},
        {"a\x7f", false},
        {"a\x85", false},
        {"Version", false},
        {"VERSION", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kel::IsValidPlayerName(c.name), c.valid) << '"' << c.name << '"';
}

} // namespace
