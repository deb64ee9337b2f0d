// A data folder of its own for each records test: the core globals reset, the settings
// record holding a current game and player, a counted game, and the message boxes
// recorded. Small helpers read and write the folder's files byte for byte.
#pragma once

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/ini_engine.h"
#include "core/main_game.h"
#include "core/message_service.h"
#include "core/random_service.h"
#include "stats/stat_cipher.h"
#include "stats/stat_files.h"
#include "tests/core/test_files.h"
#include "tests/stats/counted_game.h"

#include <QFile>
#include <QTemporaryDir>

#include <random>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel::testing {

class CollectedMessages : public MessageService {
public:
    void Info(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// Damaged copies of a file: cut at every length, and copies with a few bytes replaced
// by the bytes that matter to the readers (line ends, brackets, "=", blanks, digits,
// letters, NUL and high Latin-1). A fixed seed keeps the copies the same on every run.
inline std::vector<std::string> DamagedCopies(const std::string& original, int garbledCount = 200) {
    std::vector<std::string> copies;
    for (size_t length = 0; length < original.size(); ++length)
        copies.push_back(original.substr(0, length));
    const std::string alphabet = std::string("\r\n[]= 0-9aZ*") + '\0' + char(0xE9) + char(0xFF);
    std::mt19937 random(20020503u);
    for (int i = 0; i < garbledCount && !original.empty(); ++i) {
        std::string copy = original;
        const int changes = 1 + int(random() % 4);
        for (int c = 0; c < changes; ++c)
            copy[random() % copy.size()] = alphabet[random() % alphabet.size()];
        copies.push_back(copy);
    }
    return copies;
}

inline std::string StatFixture(const std::string& name) {
    return ReadBytes(std::string(KEL_TEST_SOURCE_DIR) + "/fixtures/" + name);
}

class StatFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ResetCoreGlobals();
        DataFolderPath = dir_.path().toStdString() + "/";
        SetMessageService(&messages_);
        // Filler digits of the enciphered stores all "0": their files are the same on
        // every run, so they can be compared byte for byte.
        SetStatCipherRandom(&cipherRandom_);
        SetUpCountedGame();
    }
    void TearDown() override {
        SetMessageService(nullptr);
        SetStatCipherRandom(nullptr);
        SetFileReplaceStep(nullptr);
        SetStatFileReplaceStep(nullptr);
        ResetCoreGlobals();
    }
    std::string Path(const std::string& name) const { return DataFolderPath + name; }
    std::string Read(const std::string& name) const { return ReadBytes(Path(name)); }
    void Write(const std::string& name, const std::string& bytes) const {
        WriteBytes(Path(name), bytes);
    }
    bool Exists(const std::string& name) const {
        return QFile::exists(QString::fromLatin1(Path(name).c_str()));
    }

    QTemporaryDir dir_;
    CollectedMessages messages_;
    ScriptedRandomService cipherRandom_;
};

} // namespace kel::testing
