// Byte-for-byte file access for tests: what a file holds exactly (Latin-1, CR LF kept),
// and writing exact bytes, so that tests compare files as the program wrote them.
#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace kel::testing {

// The whole file; "<missing>" when it cannot be opened.
inline std::string ReadBytes(const std::string& path) {
    QFile file(QString::fromLatin1(path.c_str()));
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
}

// Replaces the file with exactly these bytes (a failed open fails the test).
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    QFile file(QString::fromLatin1(path.c_str()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), qint64(bytes.size()));
}

} // namespace kel::testing
