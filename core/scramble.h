// Character-level scrambling of the data files that must not be read or edited by hand:
// a self-inverse shift, an additive cipher with a cycling key and its inverse, a
// position-weighted checksum, and the picking of fixed positions out of a text.
// Every routine works on the 8-bit codes of single-byte text; positions are 1-based.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Codes below 80 go up by 48, the others down by 48; on 32..127 it undoes itself.
std::string ShiftScramble(const std::string& text);
// Character i becomes (text[i] + key[j]) mod 256, the key cycling from its first character.
std::string AddKeyEncode(const std::string& text, const std::string& key);
// The inverse of AddKeyEncode: (text[i] - key[j]) mod 256.
std::string SubKeyDecode(const std::string& text, const std::string& key);
// Sum over i of trunc(c * i / 2) + c + ((i + c) mod 3) + i, in 32-bit arithmetic.
std::int32_t StringChecksum(const std::string& text);
// Mode 1: characters 2-3, 5-6, 8-9; mode 2: 3-4, 6-7, 9-10; mode 3: the odd positions
// 3..25; mode 4: the even positions 2..24; any other mode: the empty text.
std::string PickChars(const std::string& text, int mode);

} // namespace kel
