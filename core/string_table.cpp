#include "core/string_table.h"

#include <charconv>
#include <map>

#include "core/cfg_record.h"
#include "core/util1.h"

namespace kel {

namespace {
const std::map<int, std::string>& Table() {
    static const std::map<int, std::string> table = {
        {EnglishLanguageBase + FileExistsReplaceText,
         "This file already exists.\rReplace existing file?"},
        {EnglishLanguageBase + SaveGameTitleText, "Save game"},
        {EnglishLanguageBase + OpenGameTitleText, "Open game"},
        {EnglishLanguageBase + FinishGameQuestionText,
         "Play all possible cards to the foundations?"},
        {EnglishLanguageBase + AddPlayerCaptionText, "Add a player"},
        {EnglishLanguageBase + EditPlayerCaptionText, "Edit a player"},
        {EnglishLanguageBase + LogDateHeadingText, "Date"},
        {EnglishLanguageBase + LogStartHeadingText, "Start"},
        {EnglishLanguageBase + LogTimeHeadingText, "Time"},
        {EnglishLanguageBase + LogGameHeadingText, "Game"},
        {EnglishLanguageBase + LogResultHeadingText, "W/L"},
        {EnglishLanguageBase + LogScoreHeadingText, "Score"},
        {EnglishLanguageBase + LogPlayerHeadingText, "Player"},
        {EnglishLanguageBase + LogWonText, "Won"},
        {EnglishLanguageBase + LogLostText, "Lost"},
    };
    return table;
}

int LanguageBase() {
    const std::string text = TrimLeftSpaces(GetCfg(CfgLanguageBase));
    int base = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return EnglishLanguageBase;
    return base;
}
} // namespace

std::string StringTableEntry(int number) {
    const auto it = Table().find(number);
    return it != Table().end() ? it->second : std::string();
}

std::string LanguageText(int offset) {
    return StringTableEntry(LanguageBase() + offset);
}

} // namespace kel
