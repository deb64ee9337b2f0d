#include "shell/pulse_sound_service.h"

#include "tests/shell/fixtures/fake_pulse_simple.h"
#include "tests/shell/test_application.h"
#include "tests/shell/wave_fixture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <pulse/error.h>

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace kel {
namespace {

using testing::FakePulseControl;
using testing::FakePulseControlFn;
using testing::FakePulseStream;
using testing::Wave;

// Samples that tell one byte from the next, so a lost or repeated chunk shows.
QByteArray Samples(int bytes, int seed = 0) {
    QByteArray pcm(bytes, 0);
    for (int i = 0; i < bytes; ++i)
        pcm[i] = static_cast<char>((i + seed) % 251);
    return pcm;
}

bool ServerAnswers() {
    return true;
}

// Loads the stand-in library for the test to steer (the service loads the same copy), and
// keeps the sound server variables of the environment as they were.
class PulseSoundServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication(); // the event loop that carries the ends of the sounds
        for (const char* name : {"PULSE_SERVER", "PULSE_CLIENTCONFIG"}) {
            if (qEnvironmentVariableIsSet(name))
                savedEnvironment_.emplace_back(name, qgetenv(name));
            else
                savedEnvironment_.emplace_back(name, std::nullopt);
        }
        fake_ = dlopen(KEL_FAKE_PULSE_SIMPLE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(fake_, nullptr) << dlerror();
        auto control = reinterpret_cast<FakePulseControlFn>(dlsym(fake_, "kel_fake_pulse_control"));
        ASSERT_NE(control, nullptr);
        control_ = control();
        control_->reset(0);
    }

    void TearDown() override {
        for (const auto& [name, value] : savedEnvironment_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
        if (fake_) dlclose(fake_);
    }

    // Records the tickets of the sounds that end.
    void Watch(PulseSoundService& service) {
        QObject::connect(&service, &PulseSoundService::SoundEnded,
                         [this](quint64 ticket) { ended_.push_back(ticket); });
    }

    // Runs the event loop until count sounds have ended, or ten seconds have passed.
    bool WaitForEnds(PulseSoundService& service, size_t count) {
        if (ended_.size() >= count) return true;
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        QObject::connect(&service, &PulseSoundService::SoundEnded, &loop, [&] {
            if (ended_.size() >= count) loop.quit();
        });
        loop.exec();
        return ended_.size() >= count;
    }

    // A synchronous sound, stopped after ten seconds should it never end.
    void PlaySync(PulseSoundService& service, const QByteArray& wave) {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &service, [&service] {
            ADD_FAILURE() << "the synchronous sound never ended";
            service.Stop();
        });
        watchdog.start(10000);
        service.Play("Sync", wave, SoundMode::Sync);
    }

    const FakePulseControl* control_ = nullptr;
    std::vector<quint64> ended_;

private:
    void* fake_ = nullptr;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> savedEnvironment_;
};

TEST_F(PulseSoundServiceTest, ASoundReachesTheServerWholeInShortWritesAndIsHeardToItsEnd) {
    PulseSoundService service(KEL_FAKE_PULSE_SIMPLE, ServerAnswers);
    Watch(service);
    const QByteArray pcm = Samples(22050 * 2); // one second
    service.Play("Splash", Wave(1, 1, 22050, 16, pcm), SoundMode::Async);
    EXPECT_TRUE(service.IsPlaying());
    ASSERT_TRUE(WaitForEnds(service, 1));
    EXPECT_FALSE(service.IsPlaying());
    EXPECT_TRUE(service.IsAvailable());

    const std::vector<FakePulseStream> streams = control_->streams();
    ASSERT_EQ(streams.size(), 1u);
    const FakePulseStream& stream = streams[0];
    EXPECT_EQ(stream.name, "Splash");
    EXPECT_EQ(stream.spec.format, PA_SAMPLE_S16LE);
    EXPECT_EQ(stream.spec.rate, 22050u);
    EXPECT_EQ(stream.spec.channels, 1u);
    EXPECT_EQ(stream.samples, pcm.toStdString());
    // Writes of a few hundredths of a second over a buffer of a tenth: a stop is heard soon.
    EXPECT_LE(stream.largestWrite, 22050u * 2 / 40);
    EXPECT_EQ(stream.largestWrite % 2, 0u);
    EXPECT_LE(stream.buffer.tlength, 22050u * 2 / 5);
    EXPECT_TRUE(stream.drained);
    EXPECT_TRUE(stream.closed);
}

TEST_F(PulseSoundServiceTest, ASynchronousSoundReturnsWhenItHasPlayedInItsOwnFormat) {
    PulseSoundService service(KEL_FAKE_PULSE_SIMPLE, ServerAnswers);
    const QByteArray pcm = Samples(4000);
    struct Case {
        quint16 tag;
        quint16 channels;
        quint32 rate;
        quint16 bits;
        pa_sample_format_t format;
    };
    const Case cases[] = {
        {1, 1, 22050, 16, PA_SAMPLE_S16LE},
        {1, 2, 44100, 8, PA_SAMPLE_U8},
        {1, 2, 48000, 32, PA_SAMPLE_S32LE},
        {3, 1, 48000, 32, PA_SAMPLE_FLOAT32LE},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        PlaySync(service, Wave(c.tag, c.channels, c.rate, c.bits, pcm));
        EXPECT_FALSE(service.IsPlaying());
        const std::vector<FakePulseStream> streams = control_->streams();
        ASSERT_EQ(streams.size(), i + 1);
        EXPECT_EQ(streams.back().spec.format, c.format);
        EXPECT_EQ(streams.back().spec.channels, c.channels);
        EXPECT_EQ(streams.back().spec.rate, c.rate);
        EXPECT_EQ(streams.back().written, static_cast<size_t>(pcm.size()));
        EXPECT_TRUE(streams.back().drained);
        EXPECT_TRUE(streams.back().closed);
    }
}

TEST_F(PulseSoundServiceTest, ALoopedSoundRepeatsUntilANewSoundOrAStopEndsIt) {
    PulseSoundService service(KEL_FAKE_PULSE_SIMPLE, ServerAnswers);
    Watch(service);
    const QByteArray loop = Samples(1000);
    const QByteArray next = Samples(3000, 7);

    service.Play("Loop", Wave(1, 1, 22050, 16, loop), SoundMode::Looped);
    ASSERT_TRUE(control_->waitWritten(0, 3 * loop.size(), 10000));
    EXPECT_TRUE(service.IsPlaying());
    service.Play("Next", Wave(1, 1, 22050, 16, next), SoundMode::Async);
    ASSERT_TRUE(WaitForEnds(service, 2));
    EXPECT_LT(ended_[0], ended_[1]);

    service.Play("Loop", Wave(1, 1, 22050, 16, loop), SoundMode::Looped);
    ASSERT_TRUE(control_->waitWritten(2, 2 * loop.size(), 10000));
    service.Stop();
    EXPECT_FALSE(service.IsPlaying());
    ASSERT_TRUE(WaitForEnds(service, 3));
    EXPECT_FALSE(service.IsPlaying());

    const std::vector<FakePulseStream> streams = control_->streams();
    ASSERT_EQ(streams.size(), 3u);
    const std::string once = loop.toStdString();
    EXPECT_EQ(streams[0].samples.substr(0, 3 * once.size()), once + once + once);
    // A sound cut short is dropped, not played out.
    EXPECT_FALSE(streams[0].drained);
    EXPECT_TRUE(streams[0].closed);
    EXPECT_EQ(streams[1].samples, next.toStdString());
    EXPECT_TRUE(streams[1].drained);
    EXPECT_GE(streams[2].written, 2u * loop.size());
    EXPECT_FALSE(streams[2].drained);
    EXPECT_TRUE(streams[2].closed);
}

TEST_F(PulseSoundServiceTest, ASynchronousSoundNeitherInterruptsNorWaitsForTheOneThatPlays) {
    PulseSoundService service(KEL_FAKE_PULSE_SIMPLE, ServerAnswers);
    Watch(service);
    service.Play("Loop", Wave(1, 1, 22050, 16, Samples(1000)), SoundMode::Looped);
    ASSERT_TRUE(control_->waitWritten(0, 1000, 10000));
    service.Play("Sync", Wave(1, 1, 22050, 16, Samples(500)), SoundMode::Sync); // returns at once
    EXPECT_TRUE(service.IsPlaying());
    EXPECT_EQ(control_->streams().size(), 1u);
    service.Stop();
    ASSERT_TRUE(WaitForEnds(service, 1));
}

TEST_F(PulseSoundServiceTest, AFormatTheServerRefusesCostsOnlyThatSound) {
    struct Case {
        int refusal;
        bool availableAfter;
    };
    const Case cases[] = {
        {PA_ERR_NOTSUPPORTED, true},
        {PA_ERR_INVALID, true},
        {PA_ERR_CONNECTIONREFUSED, false},
        {PA_ERR_ACCESS, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        ended_.clear();
        control_->reset(c.refusal);
        PulseSoundService service(KEL_FAKE_PULSE_SIMPLE, ServerAnswers);
        Watch(service);
        service.Play("Refused", Wave(1, 1, 22050, 16, Samples(100)), SoundMode::Async);
        ASSERT_TRUE(WaitForEnds(service, 1));
        EXPECT_FALSE(service.IsPlaying());
        EXPECT_EQ(service.IsAvailable(), c.availableAfter);
        control_->reset(0);
        service.Play("Next", Wave(1, 1, 22050, 16, Samples(100)), SoundMode::Async);
        if (c.availableAfter) {
            ASSERT_TRUE(WaitForEnds(service, 2));
        }
        EXPECT_EQ(control_->streams().size(), c.availableAfter ? 1u : 0u);
    }
}

TEST_F(PulseSoundServiceTest, WithoutTheLibraryNoSoundPlaysAndNoneTriesAgain) {
    PulseSoundService service("libkel-no-such-sound-library.so.0", ServerAnswers);
    Watch(service);
    service.Play("Splash", Wave(1, 1, 22050, 16, Samples(100)), SoundMode::Async);
    ASSERT_TRUE(WaitForEnds(service, 1));
    EXPECT_FALSE(service.IsAvailable());
    EXPECT_FALSE(service.IsPlaying());
    // Every later sound returns at once, handing nothing to the worker.
    service.Play("Loop", Wave(1, 1, 22050, 16, Samples(100)), SoundMode::Looped);
    EXPECT_FALSE(service.IsPlaying());
    service.Play("Sync", Wave(1, 1, 22050, 16, Samples(100)), SoundMode::Sync);
    QCoreApplication::processEvents();
    EXPECT_EQ(ended_.size(), 1u);
}

TEST_F(PulseSoundServiceTest, WithoutASoundServerNoSoundPlaysAndNoneTriesAgain) {
    // Nothing listens there; naming a server also keeps the library from starting one.
    qputenv("PULSE_SERVER", "unix:/nonexistent/kelvaron-test/native");
    qputenv("PULSE_CLIENTCONFIG", "/dev/null");
    PulseSoundService service;
    Watch(service);
    service.Play("Splash", Wave(1, 1, 22050, 16, Samples(100)), SoundMode::Async);
    ASSERT_TRUE(WaitForEnds(service, 1));
    EXPECT_FALSE(service.IsAvailable());
    EXPECT_FALSE(service.IsPlaying());
    service.Play("Loop", Wave(1, 1, 22050, 16, Samples(100)), SoundMode::Looped);
    EXPECT_FALSE(service.IsPlaying());
}

TEST_F(PulseSoundServiceTest, WhereNoServerCanAnswerTheLibraryIsNeverUsed) {
    PulseSoundService service(KEL_FAKE_PULSE_SIMPLE, [] { return false; });
    Watch(service);
    service.Play("Splash", Wave(1, 1, 22050, 16, Samples(100)), SoundMode::Async);
    ASSERT_TRUE(WaitForEnds(service, 1));
    EXPECT_FALSE(service.IsAvailable());
    EXPECT_FALSE(service.IsPlaying());
    EXPECT_TRUE(control_->streams().empty());
}

TEST_F(PulseSoundServiceTest, ABrokenFileOrAStopWithoutSoundIsHarmless) {
    PulseSoundService service(KEL_FAKE_PULSE_SIMPLE, ServerAnswers);
    service.Play("broken", QByteArray("RIFF...."), SoundMode::Sync); // returns at once
    EXPECT_FALSE(service.IsPlaying());
    service.Stop();
    EXPECT_FALSE(service.IsPlaying());
    EXPECT_TRUE(control_->streams().empty());
}

} // namespace
} // namespace kel
