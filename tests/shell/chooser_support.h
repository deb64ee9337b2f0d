// A small catalogue for the game chooser's tests: six games of three families (one family
// without a slot), a rating line with a damaged field, the game lists with a line that
// holds no number and one that names no game, written as GAMES.DAT into a program folder
// of their own, with a data folder holding the preferences file.
#pragma once

#include "core/cfg_record.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/private_profile.h"
#include "core/scramble.h"
#include "test_application.h"
#include "tests/core/games_file_writer.h"
#include "tests/core/test_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kel::testing {

// Catalogue index = game number here.
inline const std::vector<std::string> kChooserCatalogue = {
    "  4 000   FreeCell",      "  4 001  1Baker's Game", "  5 002   Klondike",
    " 12 003   Baker's Dozen", " 99 004   Odd One",      "  5 005  1alpha Klondike",
};

// The game time (line 497) of each game; "x" is a damaged field.
inline const std::vector<std::string> kChooserGameTime = {"2", "1", "2", "x", "2", "0"};

inline void WriteChooserGamesFile(const std::string& folder) {
    std::string text = GamesFileSections(
        kChooserCatalogue, static_cast<int>(kChooserCatalogue.size()), [](int p, int c) {
            std::string value = "0";
            if (p == gamesdat::kGameTimeLine) value = kChooserGameTime[std::size_t(c)];
            if (p == 378) value = c == 2 ? "104" : "52";
            if (p == 16) value = c == 2 ? "-1" : "3";
            if (p == gamesdat::kChanceOfWinningLine) value = "1";
            // Odd One's sample was never won: it shows no figure.
            if (p == gamesdat::kGamesWonLine) value = c == 4 ? "0" : "3";
            if (p == gamesdat::kGamesPlayedLine) value = c == 4 ? "2000" : "4";
            value.resize(gamesdat::kValueWidth, ' ');
            return value;
        });
    auto list = [&](const char* header, const std::vector<std::string>& numbers) {
        text += std::string(header) + "\r\n";
        for (const std::string& number : numbers)
            text += ShiftScramble(number) + "\r\n";
    };
    list(gamesdat::kSelectedGamesSection, {"2", "0", "abc", "77", "3  "});
    list(gamesdat::kOriginalGamesSection, {"1"});
    list(gamesdat::kChildrenGamesSection, {"5"});
    WriteGamesFileText(folder, text);
}

// The folders, the settings record and the catalogue loaded; the preferences file names
// three players and "Anna" is current.
class ChooserFolders {
public:
    ChooserFolders() {
        TestApplication();
        ResetCoreGlobals();
        const std::string root = temp_.path().toStdString();
        program_ = root + "/program/";
        data_ = root + "/data/";
        QDir().mkpath(QString::fromStdString(program_));
        QDir().mkpath(QString::fromStdString(data_));
        WriteChooserGamesFile(program_);
        ProgramFolderPath = program_;
        DataFolderPath = data_;
        SetCfg(CfgPreferencesFileName, CfgDefaultFileName);
        SetCfg(CfgPlayerName, "Anna");
        SetCfg(CfgGameNumber, "-001");
        EXPECT_TRUE(MainGame.LoadGameList());
        WritePref("Users", "User001", "Anna");
        WritePref("Users", "User002", "bert");
        WritePref("Users", "User003", "Carl");
    }
    void WritePref(const std::string& section, const std::string& key, const std::string& value) {
        ProfileWriteString(PreferencesPath(), section, key, value);
    }
    std::string ReadPref(const std::string& section, const std::string& key) const {
        return ProfileReadString(PreferencesPath(), section, key, "<none>");
    }
    std::string PreferencesPath() const { return data_ + CfgDefaultFileName; }

private:
    QTemporaryDir temp_;
    std::string program_;
    std::string data_;
};

} // namespace kel::testing
