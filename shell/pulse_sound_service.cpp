#include "shell/pulse_sound_service.h"

#include "shell/sound_server_probe.h"
#include "shell/wave_file.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace kel {

namespace {

// What the server holds ahead of what is heard, and what one write hands over: a stop or
// a new sound is heard within about a chunk, and a write blocks no longer than that.
constexpr int BufferMilliseconds = 100;
constexpr int ChunkMilliseconds = 20;

// The few calls of the client library, resolved when the first sound is to play.
struct PulseSimpleApi {
    void* handle = nullptr;
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_free) close = nullptr;

    bool Load(const std::string& library) {
        handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) return false;
        open = reinterpret_cast<decltype(open)>(dlsym(handle, "pa_simple_new"));
        write = reinterpret_cast<decltype(write)>(dlsym(handle, "pa_simple_write"));
        drain = reinterpret_cast<decltype(drain)>(dlsym(handle, "pa_simple_drain"));
        close = reinterpret_cast<decltype(close)>(dlsym(handle, "pa_simple_free"));
        if (open && write && drain && close) return true;
        Unload();
        return false;
    }

    void Unload() {
        if (handle) dlclose(handle);
        *this = PulseSimpleApi{};
    }
};

pa_sample_format_t PulseFormat(WaveSampleFormat sample) {
    switch (sample) {
    case WaveSampleFormat::UInt8:
        return PA_SAMPLE_U8;
    case WaveSampleFormat::Int16:
        return PA_SAMPLE_S16LE;
    case WaveSampleFormat::Int32:
        return PA_SAMPLE_S32LE;
    case WaveSampleFormat::Float:
        return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

// A byte count of the given length of sound, whole frames and at least one.
uint32_t BytesFor(const WaveFormat& format, int milliseconds) {
    const qint64 frames = std::max<qint64>(1, qint64{format.rate} * milliseconds / 1000);
    return static_cast<uint32_t>(frames * format.FrameBytes());
}

} // namespace

// The worker thread and what it shares with the caller's thread. The caller hands over one
// sound at a time in next; every Play and Stop takes a new ticket, and the sound that plays
// ends at its next chunk once the latest ticket is no longer its own.
struct PulseSoundService::Worker {
    struct Sound {
        quint64 ticket = 0;
        std::string client;
        std::string name;
        pa_sample_spec spec{};
        pa_buffer_attr buffer{};
        uint32_t chunk = 0;
        QByteArray pcm;
        bool loop = false;
    };

    PulseSoundService* owner = nullptr;
    std::string library;
    std::function<bool()> serverMayAnswer;

    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Sound> next;
    std::atomic<quint64> latest{0};
    bool quit = false;
    std::atomic<bool> playing{false};
    std::atomic<bool> unavailable{false};
    std::thread thread;

    // The thread's alone.
    PulseSimpleApi api;

    bool StillWanted(quint64 ticket) const { return latest.load() == ticket; }

    void Run() {
        for (;;) {
            Sound sound;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return quit || next.has_value(); });
                if (quit) break;
                sound = std::move(*next);
                next.reset();
            }
            Perform(sound);
            {
                std::lock_guard lock(mutex);
                if (latest.load() == sound.ticket) playing = false;
            }
            QMetaObject::invokeMethod(
                owner, [owner = owner, ticket = sound.ticket] { emit owner->SoundEnded(ticket); },
                Qt::QueuedConnection);
        }
        api.Unload();
    }

    // Plays one sound to its end, or until a later ticket; returns at once once sound is
    // known to be unavailable.
    void Perform(const Sound& sound) {
        if (unavailable) return;
        // The library cannot be unloaded once loaded: where no server can answer, leave
        // it out altogether.
        if (!api.handle && (!serverMayAnswer() || !api.Load(library))) {
            unavailable = true;
            return;
        }
        int error = 0;
        pa_simple* stream =
            api.open(nullptr, sound.client.c_str(), PA_STREAM_PLAYBACK, nullptr, sound.name.c_str(),
                     &sound.spec, nullptr, &sound.buffer, &error);
        if (!stream) {
            // A format the server refuses costs only this sound; anything else means there
            // is no server to talk to. The library goes again (PulseAudio's own stays mapped
            // all the same: it is built never to be unloaded).
            if (error != PA_ERR_INVALID && error != PA_ERR_NOTSUPPORTED) {
                api.Unload();
                unavailable = true;
            }
            return;
        }
        const char* data = sound.pcm.constData();
        const qsizetype size = sound.pcm.size();
        qsizetype at = 0;
        bool written = true;
        while (StillWanted(sound.ticket)) {
            if (at >= size) {
                if (!sound.loop || size == 0) break;
                at = 0;
            }
            const qsizetype length = std::min<qsizetype>(sound.chunk, size - at);
            if (api.write(stream, data + at, static_cast<size_t>(length), &error) < 0) {
                written = false;
                break;
            }
            at += length;
        }
        // Played out: wait for the server to play what it holds, so that the sound counts
        // as playing until it is heard to the end. Stopped: closing drops what it holds.
        if (written && StillWanted(sound.ticket)) api.drain(stream, &error);
        api.close(stream);
    }
};

PulseSoundService::PulseSoundService(std::string library, std::function<bool()> serverMayAnswer,
                                     QObject* parent)
    : QObject(parent), worker_(std::make_unique<Worker>()) {
    worker_->owner = this;
    worker_->library = std::move(library);
    worker_->serverMayAnswer = serverMayAnswer ? std::move(serverMayAnswer) : [] {
        return SoundServerMayAnswer(CurrentSoundServerPlaces());
    };
}

PulseSoundService::~PulseSoundService() {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->quit = true;
        ++worker_->latest;
        worker_->next.reset();
    }
    worker_->wake.notify_one();
    if (worker_->thread.joinable()) worker_->thread.join();
}

bool PulseSoundService::IsPlaying() const {
    return worker_->playing;
}

bool PulseSoundService::IsAvailable() const {
    return !worker_->unavailable;
}

void PulseSoundService::StartWorker() {
    if (!worker_->thread.joinable())
        worker_->thread = std::thread([w = worker_.get()] { w->Run(); });
}

void PulseSoundService::Stop() {
    std::optional<quint64> dropped;
    {
        std::lock_guard lock(worker_->mutex);
        ++worker_->latest;
        if (worker_->next) dropped = worker_->next->ticket;
        worker_->next.reset();
        worker_->playing = false;
    }
    if (dropped) emit SoundEnded(*dropped);
}

void PulseSoundService::Play(const std::string& name, const QByteArray& file, SoundMode mode) {
    if (!IsAvailable()) return;
    // A synchronous sound neither interrupts the one that plays nor waits for it.
    if (mode == SoundMode::Sync && IsPlaying()) return;
    Stop();
    WaveData wave;
    if (!ParseWave(file, wave)) return;
    if (wave.format.channels > static_cast<int>(PA_CHANNELS_MAX) ||
        wave.format.rate > static_cast<int>(PA_RATE_MAX))
        return;

    Worker::Sound sound;
    const QString client = QCoreApplication::applicationName();
    sound.client = client.isEmpty() ? std::string("Kelvaron") : client.toStdString();
    sound.name = name;
    sound.spec.format = PulseFormat(wave.format.sample);
    sound.spec.rate = static_cast<uint32_t>(wave.format.rate);
    sound.spec.channels = static_cast<uint8_t>(wave.format.channels);
    // The server keeps little ahead, so that a write blocks while the sound plays and the
    // worker sees a stop within a chunk; the rest of the buffer is the server's choice.
    sound.buffer.maxlength = static_cast<uint32_t>(-1);
    sound.buffer.tlength = BytesFor(wave.format, BufferMilliseconds);
    sound.buffer.prebuf = static_cast<uint32_t>(-1);
    sound.buffer.minreq = static_cast<uint32_t>(-1);
    sound.buffer.fragsize = static_cast<uint32_t>(-1);
    sound.chunk = BytesFor(wave.format, ChunkMilliseconds);
    sound.pcm = std::move(wave.pcm);
    sound.loop = mode == SoundMode::Looped;

    StartWorker();
    quint64 ticket = 0;
    {
        std::lock_guard lock(worker_->mutex);
        ticket = ++worker_->latest;
        sound.ticket = ticket;
        worker_->next = std::move(sound);
        worker_->playing = true;
    }
    if (mode != SoundMode::Sync) {
        worker_->wake.notify_one();
        return;
    }
    // The caller waits for the end of the sound; the player's input waits with it.
    bool over = false;
    QEventLoop loop;
    connect(this, &PulseSoundService::SoundEnded, &loop, [&](quint64 ended) {
        if (ended < ticket) return;
        over = true;
        loop.quit();
    });
    worker_->wake.notify_one();
    if (!over) loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kel
