#include "render/special_layouts.h"

namespace kel {

namespace {

// Every range of special codes that has its routines; a new range adds its table here.
constexpr std::span<const SpecialLayoutEntry> (*kRanges[])() = {
    &SpecialLayouts051To070, &SpecialLayouts071To090, &SpecialLayouts091To110,
    &SpecialLayouts111To130, &SpecialLayouts131To146, &SpecialLayouts147To162,
    &SpecialLayouts163To180, &SpecialLayouts181To198, &SpecialLayouts199To215,
    &SpecialLayouts216On,
};

} // namespace

SpecialLayoutRoutine FindSpecialLayout(int code) {
    for (const auto range : kRanges)
        for (const SpecialLayoutEntry& entry : range())
            if (entry.code == code) return entry.routine;
    return nullptr;
}

bool ComputeSpecialLayout(int code, const LayoutFrame& frame) {
    const SpecialLayoutRoutine routine = FindSpecialLayout(code);
    // A code without an arrangement here leaves the table to the generic codes.
    if (routine == nullptr) return false;
    routine(frame);
    return true;
}

} // namespace kel
