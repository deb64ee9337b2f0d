// A program folder and a data folder of their own for the start-up and main-window
// tests: the program folder links the build's KEL.RGF and GAMES.DAT (either may be left
// out) and names the data folder in kel_fold.dat, so start-up runs as it does for a
// player without touching the build's folders.
#pragma once

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/message_service.h"
#include "core/preferences.h"
#include "render/globals.h"
#include "shell/startup.h"
#include "test_application.h"
#include "tests/core/test_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace kel::testing {

// Also records the plain boxes (the base class keeps information, advice and errors).
class StartupMessages : public RecordingMessageService {
public:
    void Plain(const std::string& caption, const std::string& text) override {
        plain.push_back(caption + "|" + text);
    }
    std::vector<std::string> plain;
};

class StartupFolders {
public:
    StartupFolders() {
        const QString root = temp_.path();
        program_ = root + "/program/";
        data_ = root + "/data/";
        QDir().mkpath(program_);
    }

    // Links a file of the build's program folder into the test's program folder.
    void LinkProgramFile(const char* name) const {
        const QString source = QStringLiteral(KEL_PROGRAM_DIR) + "/" + QString::fromLatin1(name);
        ASSERT_TRUE(QFile::link(source, program_ + QString::fromLatin1(name))) << name;
    }

    // Makes this program folder the program's and names the data folder in kel_fold.dat.
    void Use() const {
        ProgramFolderPath = program_.toStdString();
        QFile choice(program_ + "kel_fold.dat");
        ASSERT_TRUE(choice.open(QIODevice::WriteOnly));
        choice.write((data_ + "\r\n").toLatin1());
    }

    std::string ProgramPath(const std::string& name) const { return program_.toStdString() + name; }
    std::string DataPath(const std::string& name) const { return data_.toStdString() + name; }

private:
    QTemporaryDir temp_;
    QString program_;
    QString data_;
};

// Whole-file text, bytes as they are.
inline std::string FileText(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

} // namespace kel::testing
