#include "shell/qt_sound_service.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QEventLoop>
#include <QIODevice>
#include <QMediaDevices>
#include <QtEndian>

#include <cstring>

namespace kel {

namespace {

quint32 Le32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}
quint16 Le16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}

// Hands the samples to the sink; a looped sound starts again at its end.
class PcmSource : public QIODevice {
public:
    PcmSource(QByteArray pcm, bool loop, QObject* parent)
        : QIODevice(parent), pcm_(std::move(pcm)), loop_(loop) {}

    bool isSequential() const override { return true; }
    bool atEnd() const override { return !loop_ && position_ >= pcm_.size(); }
    qint64 bytesAvailable() const override {
        return (loop_ ? pcm_.size() : pcm_.size() - position_) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        qint64 done = 0;
        while (done < maxSize && !pcm_.isEmpty()) {
            if (position_ >= pcm_.size()) {
                if (!loop_) break;
                position_ = 0;
            }
            const qint64 chunk = std::min(maxSize - done, pcm_.size() - position_);
            std::memcpy(data + done, pcm_.constData() + position_, static_cast<size_t>(chunk));
            position_ += chunk;
            done += chunk;
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray pcm_;
    bool loop_;
    qint64 position_ = 0;
};

} // namespace

bool ParseWave(const QByteArray& file, WaveData& wave) {
    const char* p = file.constData();
    const qsizetype size = file.size();
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    QAudioFormat format;
    qsizetype at = 12;
    while (at + 8 <= size) {
        const char* id = p + at;
        const quint32 length = Le32(p + at + 4);
        const qsizetype body = at + 8;
        if (length > static_cast<quint32>(size - body)) return false;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (length < 16) return false;
            quint16 tag = Le16(p + body);
            const int channels = Le16(p + body + 2);
            const int rate = static_cast<int>(Le32(p + body + 4));
            const int bits = Le16(p + body + 14);
            if (tag == 0xFFFE && length >= 26) // extensible: the real tag opens the sub-format
                tag = Le16(p + body + 24);
            QAudioFormat::SampleFormat sample = QAudioFormat::Unknown;
            if (tag == 1 && bits == 8)
                sample = QAudioFormat::UInt8;
            else if (tag == 1 && bits == 16)
                sample = QAudioFormat::Int16;
            else if (tag == 1 && bits == 32)
                sample = QAudioFormat::Int32;
            else if (tag == 3 && bits == 32)
                sample = QAudioFormat::Float;
            if (sample == QAudioFormat::Unknown || channels < 1 || rate < 1) return false;
            format.setSampleFormat(sample);
            format.setChannelCount(channels);
            format.setSampleRate(rate);
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!haveFormat) return false;
            wave.format = format;
            wave.pcm = file.mid(body, length);
            return true;
        }
        at = body + length + (length & 1);
    }
    return false;
}

QtSoundService::QtSoundService(QObject* parent) : QObject(parent) {}

QtSoundService::~QtSoundService() {
    Stop();
}

bool QtSoundService::IsPlaying() const {
    return current_ && current_->state() == QAudio::ActiveState;
}

void QtSoundService::Finish(QAudioSink* sink) {
    if (current_ == sink) current_ = nullptr;
    sink->disconnect(this);
    sink->stop();
    sink->deleteLater();
}

void QtSoundService::Stop() {
    if (current_) Finish(current_);
}

void QtSoundService::Play(const std::string&, const QByteArray& file, SoundMode mode) {
    // A synchronous sound neither interrupts the one that plays nor waits for it.
    if (mode == SoundMode::Sync && IsPlaying()) return;
    Stop();
    WaveData wave;
    if (!ParseWave(file, wave)) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(wave.format)) return;
    auto* sink = new QAudioSink(device, wave.format, this);
    auto* source = new PcmSource(wave.pcm, mode == SoundMode::Looped, sink);
    source->open(QIODevice::ReadOnly);
    connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) Finish(sink);
    });
    current_ = sink;
    sink->start(source);
    if (sink->error() != QAudio::NoError) {
        Finish(sink);
        return;
    }
    if (mode != SoundMode::Sync) return;
    // The caller waits for the end of the sound; the player's input waits with it.
    QPointer<QAudioSink> guard(sink);
    QEventLoop loop;
    connect(sink, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (guard) loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kel
