// WAV files made in the tests: a format tag and sample size around the samples.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace kel::testing {

inline QByteArray Wave(quint16 tag, quint16 channels, quint32 rate, quint16 bits,
                       QByteArray samples, bool withList = false) {
    auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray body = "WAVE";
    body += "fmt " + le32(16) + le16(tag) + le16(channels) + le32(rate) +
            le32(rate * channels * bits / 8) + le16(channels * bits / 8) + le16(bits);
    if (withList) body += "LIST" + le32(3) + QByteArray("abc") + QByteArray(1, 0); // odd: padded
    body += "data" + le32(static_cast<quint32>(samples.size())) + samples;
    return "RIFF" + le32(static_cast<quint32>(body.size())) + body;
}

} // namespace kel::testing
