#include "core/cfg_record.h"

#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/util1.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace kel {

namespace {

constexpr int CfgRecordEnd = 1000; // first position outside the record

// The string that holds pos and the position inside it; nullptr outside the record.
std::string* HoldingString(int pos, int& inner) {
    if (pos < 1 || pos >= CfgRecordEnd) return nullptr;
    if (pos <= 250) {
        inner = pos;
        return &CfgRecord[0];
    }
    if (pos <= 500) {
        inner = pos - 250;
        return &CfgRecord[1];
    }
    inner = pos - 500;
    return &CfgRecord[2];
}

} // namespace

std::string_view GetCfgView(int pos, int len) {
    int inner = 0;
    const std::string* s = HoldingString(pos, inner);
    if (!s || len <= 0 || static_cast<size_t>(inner) > s->size()) return {};
    const std::string_view field =
        std::string_view(*s).substr(static_cast<size_t>(inner - 1), static_cast<size_t>(len));
    const size_t last = field.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : field.substr(0, last + 1);
}

std::string_view GetCfgView(CfgField field) {
    return GetCfgView(field.Pos, field.Len);
}

std::string GetCfg(int pos, int len) {
    // Read in place: the field is asked for on every move, so no copy is made to trim.
    return std::string(GetCfgView(pos, len));
}

std::string GetCfg(CfgField field) {
    return GetCfg(field.Pos, field.Len);
}

void SetCfg(int pos, int len, const std::string& value) {
    int inner = 0;
    std::string* s = HoldingString(pos, inner);
    if (!s || len <= 0) return;
    // A string shorter than the field's start (a record not yet created) is filled
    // with blanks first, so the field lands at its own position and nowhere else.
    // The field is written in place, the value without its leading blanks, cut or padded
    // with blanks to the field's length; a record that ends inside the field grows to its end.
    const size_t start = static_cast<size_t>(inner - 1);
    const size_t width = static_cast<size_t>(len);
    if (s->size() < start + width) s->resize(start + width, ' ');
    std::string_view text(value);
    const size_t first = text.find_first_not_of(' ');
    text = first == std::string_view::npos ? std::string_view() : text.substr(first);
    const size_t copied = std::min(text.size(), width);
    s->replace(start, copied, text.data(), copied);
    std::fill(s->begin() + static_cast<std::ptrdiff_t>(start + copied),
              s->begin() + static_cast<std::ptrdiff_t>(start + width), ' ');
}

void SetCfg(CfgField field, const std::string& value) {
    SetCfg(field.Pos, field.Len, value);
}

int CurrentGameNumber() {
    int number = -1;
    return gamesdat::ParseFieldInt(GetCfg(CfgGameNumber), number) ? number : -1;
}

void InitCfg(bool flag) {
    if (!flag) return;
    for (std::string& s : CfgRecord)
        s.assign(static_cast<size_t>(CfgStringLength), ' ');
    SetCfg(CfgPreferencesFileName, CfgDefaultFileName);
}

void CreateCfg() {
    InitCfg(true);
}

// The strings stay until the process ends.
void FreeCfg() {
    InitCfg(false);
}

void ResetSessionCounters() {
    SetCfg(CfgSessionGamesWon, "0000");
    SetCfg(CfgSessionGamesLost, "0000");
}

} // namespace kel
