// The whole table as one text: every pile line as snapshot cells with their face flags,
// each ended by "|"; for tests that compare a table before and after, or remember one.
#pragma once

#include <string>

#include "core/pile_lists.h"
#include "core/snapshot.h"

namespace kel::testing {

inline std::string TableSnapshotText() {
    LineList lines;
    SnapshotPiles(lines);
    std::string text;
    for (const std::string& line : lines)
        text += line + "|";
    return text;
}

} // namespace kel::testing
