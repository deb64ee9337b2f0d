// The table of the Customize tests: a program folder (its "plus" folder empty until a
// test fills it) and a data folder of their own, the build's KEL.RGF as the resource
// library, the preferences loaded as start-up loads them, and message boxes whose
// questions are answered from a script.
#pragma once

#include "../core/test_services.h"
#include "../shell/test_application.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/image_files.h"
#include "core/main_game.h"
#include "core/preferences.h"
#include "core/private_profile.h"
#include "core/resource_library.h"
#include "core/shell_service.h"
#include "customize/customize_hooks.h"
#include "render/card_images.h"
#include "render/globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace kel::testing {

// Records every box; the Yes/No questions take their answers from the script (Yes when
// it is empty) and are recorded with the box they came in.
class ScriptedQuestions : public RecordingMessageService {
public:
    bool Confirm(const std::string& text) override { return Answer("confirm", text); }
    bool ConfirmYesNo(const std::string& text) override { return Answer("confirm", text); }
    bool WarnYesNo(const std::string& text) override { return Answer("warn", text); }
    bool AskYesNo(const std::string& text, bool) override { return Answer("ask", text); }

    std::vector<std::string> questions; // box kind + ": " + text
    std::deque<bool> answers;

private:
    bool Answer(const char* kind, const std::string& text) {
        questions.push_back(std::string(kind) + ": " + text);
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class CustomizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        ResetCoreGlobals();
        ResetRenderGlobals();
        FreeAddOnLibraries();
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath("program/plus"));
        ASSERT_TRUE(QDir(root.path()).mkpath("data"));
        ProgramFolderPath = root.path().toStdString() + "/program/";
        DataFolderPath = root.path().toStdString() + "/data/";
        SetResourceLibrary(LoadResourceLibrary(std::string(KEL_PROGRAM_DIR) + "/KEL.RGF"));
        ASSERT_FALSE(GetResourceLibrary().IsNull());
        SetMessageService(&messages);
        SetCustomizeHooks({});
        LoadPreferences();
    }

    void TearDown() override {
        SetCustomizeHooks({});
        SetMessageService(nullptr);
        FreeAddOnLibraries();
        ResetRenderGlobals();
        ResetCoreGlobals();
    }

    // The preferences file read into the settings record as start-up reads it.
    void LoadPreferences() {
        ApplyToMainGame(LoadStartupPreferences(PreferenceLoadEnvironment{}), MainGame);
        CardWidth = 71;
        CardHeight = 96;
    }

    std::string Preference(const char* key) {
        return ReadPreference(prefsection::Preference, key, "(missing)");
    }
    void SetPreference(const char* key, const std::string& value) {
        ASSERT_TRUE(WritePreference(prefsection::Preference, key, value));
    }

    std::string DataPath(const std::string& name) const { return DataFolderPath + name; }
    std::string ProgramPath(const std::string& name) const { return ProgramFolderPath + name; }

    // Writes a file (folders made as needed).
    static void WriteFile(const std::string& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static void WritePicture(const std::string& path, QSize size) {
        QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(qRgb(192, 192, 192));
        ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
    }
    static std::string FileText(const std::string& path) {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll().toStdString();
    }

    QTemporaryDir root;
    ScriptedQuestions messages;
};

} // namespace kel::testing
