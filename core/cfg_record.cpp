#include "core/cfg_record.h"

#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/util1.h"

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

std::string GetCfg(int pos, int len) {
    int inner = 0;
    const std::string* s = HoldingString(pos, inner);
    if (!s || len <= 0 || static_cast<size_t>(inner) > s->size()) return std::string();
    return TrimRightSpaces(s->substr(static_cast<size_t>(inner - 1), static_cast<size_t>(len)));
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
    if (s->size() < static_cast<size_t>(inner - 1)) s->resize(static_cast<size_t>(inner - 1), ' ');
    *s = OverwriteAt(*s, inner, len, PadRight(TrimLeftSpaces(value), len));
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
