#include "core/scramble.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Codes(std::initializer_list<int> codes) {
    std::string text;
    for (int c : codes)
        text += static_cast<char>(c);
    return text;
}

TEST(Scramble, ShiftScrambleCases) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {"abc", "123"},
        {"123", "abc"},
        {"", ""},
        {Codes({32, 79, 80, 127}), Codes({80, 127, 32, 79})},
        {Codes({200}), Codes({152})},
        {Codes({152}), Codes({104})},
        {Codes({0, 255}), Codes({48, 207})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kel::ShiftScramble(c.text), c.expected);
}

TEST(Scramble, ShiftScrambleUndoesItselfOnPrintableText) {
    std::string printable;
    for (int c = 32; c <= 127; ++c)
        printable += static_cast<char>(c);
    const std::string scrambled = kel::ShiftScramble(printable);
    EXPECT_NE(scrambled, printable);
    EXPECT_EQ(kel::ShiftScramble(scrambled), printable);
}

TEST(Scramble, KeyCipherCases) {
    struct Case {
        std::string text, key, encoded;
    } cases[] = {
        {"AB", "12", "rt"},
        {"A", "123", "r"},
        {"ABC", Codes({1}), "BCD"},
        {"AAAA", Codes({1, 2, 3}), "BCDB"},
        {Codes({255, 250}), Codes({2, 6}), Codes({1, 0})},
        {"", "12345", ""},
        {"text", "", "text"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kel::AddKeyEncode(c.text, c.key), c.encoded) << c.text;
        EXPECT_EQ(kel::SubKeyDecode(c.encoded, c.key), c.text) << c.text;
    }
}

TEST(Scramble, KeyCipherRoundTripsEveryCode) {
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    for (const std::string& key : {std::string("73915"), std::string("0123456789"),
                                   Codes({1, 4, 2, 3, 3, 1, 4, 2, 2, 1, 4, 3, 1, 2, 4})}) {
        const std::string encoded = kel::AddKeyEncode(all, key);
        EXPECT_NE(encoded, all);
        EXPECT_EQ(kel::SubKeyDecode(encoded, key), all);
    }
}

TEST(Scramble, StringChecksumCases) {
    struct Case {
        std::string text;
        std::int32_t sum;
    } cases[] = {
        {"", 0}, {"A", 98}, {"AB", 234}, {"abc", 597}, {Codes({255}), 384}, {Codes({0, 0}), 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kel::StringChecksum(c.text), c.sum) << c.text;
}

TEST(Scramble, PickCharsCases) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    struct Case {
        std::string text;
        int mode;
        std::string expected;
    } cases[] = {
        {alphabet, 1, "BCEFHI"},       {alphabet, 2, "CDFGIJ"}, {alphabet, 3, "CEGIKMOQSUWY"},
        {alphabet, 4, "BDFHJLNPRTVX"}, {alphabet, 0, ""},       {alphabet, 5, ""},
        {"ABCDE", 1, "BCE"},           {"ABCDE", 3, "CE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kel::PickChars(c.text, c.mode), c.expected) << c.mode;
}

} // namespace
