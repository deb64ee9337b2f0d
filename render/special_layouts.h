// The special layout codes: each names one fixed arrangement of the whole table, made for
// particular games, chosen by the tableau descriptor's code. The routines live in one file
// per range of codes; each range lists its codes and routines in a table of its own, and
// the dispatch below asks every range in turn.
#pragma once

#include <span>

#include "render/layout_engine.h"

namespace kel {

// Places every pile the arrangement shows; reads the frame, the card size and the rule
// parameters its entry names.
using SpecialLayoutRoutine = void (*)(const LayoutFrame& frame);

struct SpecialLayoutEntry {
    int code;
    SpecialLayoutRoutine routine;
};

// The routines of each range of codes, one table per file.
std::span<const SpecialLayoutEntry> SpecialLayouts051To070();
std::span<const SpecialLayoutEntry> SpecialLayouts071To090();
std::span<const SpecialLayoutEntry> SpecialLayouts091To110();
std::span<const SpecialLayoutEntry> SpecialLayouts111To130();
std::span<const SpecialLayoutEntry> SpecialLayouts131To146();
std::span<const SpecialLayoutEntry> SpecialLayouts147To162();
std::span<const SpecialLayoutEntry> SpecialLayouts163To180();
std::span<const SpecialLayoutEntry> SpecialLayouts181To198();
std::span<const SpecialLayoutEntry> SpecialLayouts199To215();
std::span<const SpecialLayoutEntry> SpecialLayouts216On();

// The routine of a special code; nullptr when the code names no arrangement here.
SpecialLayoutRoutine FindSpecialLayout(int code);

// Lays out the whole table by special code; false when the code has no arrangement here,
// and then nothing is written and the generic codes place the piles.
bool ComputeSpecialLayout(int code, const LayoutFrame& frame);

} // namespace kel
