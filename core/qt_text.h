// The program's text (std::string, Latin-1, wide_text.h) handed to Qt and back. Two ways
// each side, chosen by where the text comes from:
// - Latin1 and FromQ: texts of our own (captions, game names, record fields), Latin-1
//   byte for byte; a character Qt gives beyond Latin-1 comes back as "?".
// - ToQ and FromQtText: texts the system may give (a path, a file name, a typed name),
//   whose characters beyond Latin-1 travel escaped (wide_text.h).
#pragma once

#include "core/wide_text.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>

namespace kel {

inline QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQ(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline QString ToQ(const std::string& text) {
    return ToQtText(text);
}

} // namespace kel
