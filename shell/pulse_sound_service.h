// The sound system on PulseAudio's simple API: plays a WAV file from memory on a worker
// thread, one sound at a time. The client library is loaded only when the first sound is
// to play, so a session that plays none maps none of the audio libraries. Without the
// library or a sound server the program is silent, and stays so for the session; where no
// server can be in reach it does not even load the library.
#pragma once

#include "core/sound_service.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

namespace kel {

// The client library the service loads by default.
inline constexpr const char* PulseSimpleLibraryName = "libpulse-simple.so.0";

class PulseSoundService : public QObject, public SoundService {
    Q_OBJECT
public:
    // library: the file name of the client library, as the dynamic loader looks it up;
    // serverMayAnswer: asked before the library is loaded (by default the probe of
    // shell/sound_server_probe.h), false keeps it unloaded and the program silent.
    explicit PulseSoundService(std::string library = PulseSimpleLibraryName,
                               std::function<bool()> serverMayAnswer = {},
                               QObject* parent = nullptr);
    ~PulseSoundService() override;

    void Play(const std::string& name, const QByteArray& wave, SoundMode mode) override;
    void Stop() override;
    // True from the call that starts a sound until it has played out, is stopped or is
    // replaced, or the server refuses it.
    bool IsPlaying() const;
    // False once the library could not be loaded or no sound server answered; from then
    // on every sound returns at once.
    bool IsAvailable() const;

signals:
    // A sound is over (played out, stopped, replaced or refused); ticket numbers the
    // sounds in the order they were asked for.
    void SoundEnded(quint64 ticket);

private:
    struct Worker;
    void StartWorker();

    std::string library_;
    std::unique_ptr<Worker> worker_;
};

} // namespace kel
