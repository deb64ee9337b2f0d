// What the two published statistics stores (the overall score and the single-game
// values) share: the additive cipher under their five-digit key, the random filler
// digits that make each write look different, the default a missing key reads as, and
// the reading and writing of one player's whole section, so that the keys of one result
// reach the file together or not at all.
#pragma once

#include "core/util1.h"

#include <string>
#include <utility>
#include <vector>

namespace kel {

class RandomService;

inline constexpr const char* StatCipherKey = "60724";
// The tag the plain texts carry ("1100" in the check of the totals and in the codes).
inline constexpr const char* StatCipherTag = "1100";

std::string EncipherStatValue(const std::string& plain);
std::string DecipherStatValue(const std::string& stored);
// What a missing key reads as: thirty zeros enciphered; with the tag in front for the
// check of the totals.
std::string MissingStatValue();
std::string MissingStatCheckValue();

// A random digit 0..range-1 as a character; fillers are "0" to "8" (range 9).
char StatRandomDigit(int range);
inline char FillerDigit() {
    return StatRandomDigit(9);
}
// The source of those digits; tests install a scripted one to know the codes in advance.
// nullptr puts the default (seeded from the system, apart from the deals') back.
void SetStatCipherRandom(RandomService* service);

// Ten characters holding a six-digit value (0..999999) as three pairs among random
// fillers: pairs at 2-3, 5-6, 8-9 (firstPair 2) or 3-4, 6-7, 9-10 (firstPair 3).
std::string PairsAmongFillers(int value, int firstPair);

// The number written by digits (all of them digits, at least one); false otherwise.
bool ParseStatDigits(const std::string& text, long long& value);

// One section of an INI-style file as key and value lists, in file order; lines
// without "=" are left out. False when the file or the section is missing.
bool ReadStatSection(const std::string& path, const std::string& section, LineList& keys,
                     LineList& values);
// The value of key in the lists, or fallback.
std::string StatSectionValue(const LineList& keys, const LineList& values, const std::string& key,
                             const std::string& fallback);
// Sets the keys in the section in one write: an existing section is rewritten through a
// temporary file, a missing one appended. False (the player was told) when it failed;
// the file is then as it was.
bool WriteStatSectionValues(const std::string& path, const std::string& section,
                            const std::vector<std::pair<std::string, std::string>>& updates);

} // namespace kel
