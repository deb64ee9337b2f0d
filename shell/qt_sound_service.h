// The sound system on Qt Multimedia: plays a WAV file from memory through a QAudioSink,
// one sound at a time. Without an audio device (a server, a CI machine) it is silent.
#pragma once

#include "core/sound_service.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QPointer>

class QAudioSink;

namespace kel {

// The samples of a WAV file and their format.
struct WaveData {
    QAudioFormat format;
    QByteArray pcm;
};

// Reads a RIFF/WAVE file: integer PCM of 8, 16 or 32 bits or 32-bit float, any number
// of channels. False for anything else, or for a truncated file.
bool ParseWave(const QByteArray& file, WaveData& wave);

class QtSoundService : public QObject, public SoundService {
    Q_OBJECT
public:
    explicit QtSoundService(QObject* parent = nullptr);
    ~QtSoundService() override;

    void Play(const std::string& name, const QByteArray& wave, SoundMode mode) override;
    void Stop() override;
    bool IsPlaying() const;

private:
    void Finish(QAudioSink* sink);

    QPointer<QAudioSink> current_;
};

} // namespace kel
