#include "core/sounds.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/resource_library.h"
#include "test_services.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kel {
namespace {

using testing::InstalledSounds;
using Request = testing::RecordingSoundService::Request;

class SoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        CreateCfg();
        SetResourceLibrary(LoadResourceLibrary(KEL_TEST_RESOURCE_LIBRARY));
        ASSERT_FALSE(GetResourceLibrary().IsNull());
    }
    void TearDown() override { ResetCoreGlobals(); }

    const std::vector<Request>& Requests() const { return sounds.service.requests; }

    InstalledSounds sounds;
};

TEST_F(SoundsTest, PlaysOnlyWhenTheMasterSwitchAndTheOwnSwitchAreOn) {
    using Player = void (*)(const std::string&, bool);
    struct Case {
        const char* master;
        bool own;
        Player play;
        SoundMode mode;
        bool plays;
    };
    const Case cases[] = {
        {"Y", true, PlaySoundIfEnabled, SoundMode::Async, true},
        {"Y", true, PlaySoundSync, SoundMode::Sync, true},
        {"Y", true, PlaySoundLooped, SoundMode::Looped, true},
        {"Y", false, PlaySoundIfEnabled, SoundMode::Async, false},
        {"Y", false, PlaySoundSync, SoundMode::Sync, false},
        {"Y", false, PlaySoundLooped, SoundMode::Looped, false},
        {"N", true, PlaySoundIfEnabled, SoundMode::Async, false},
        {"N", true, PlaySoundSync, SoundMode::Sync, false},
        {"N", true, PlaySoundLooped, SoundMode::Looped, false},
        {" ", true, PlaySoundIfEnabled, SoundMode::Async, false}, // unset is not "Y"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("master ") + c.master + " own " + (c.own ? "on" : "off"));
        sounds.service.requests.clear();
        SetCfg(CfgSoundsEnabled, c.master);
        c.play("ding", c.own);
        if (!c.plays) {
            EXPECT_TRUE(Requests().empty());
            continue;
        }
        ASSERT_EQ(Requests().size(), 1u);
        EXPECT_EQ(Requests()[0].kind, Request::Kind::Play);
        EXPECT_EQ(Requests()[0].name, "ding");
        EXPECT_EQ(Requests()[0].mode, c.mode);
    }
}

TEST_F(SoundsTest, HandsTheWholeWaveFileToTheSoundSystem) {
    SetCfg(CfgSoundsEnabled, "Y");
    PlaySoundIfEnabled("DING", true); // resource names ignore letter case
    QFile file(KEL_TEST_SOURCE_DIR "/fixtures/resources/ding.wav");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].kind, Request::Kind::Play);
    EXPECT_EQ(Requests()[0].wave, file.readAll());
}

TEST_F(SoundsTest, AMissingNameStopsThePlayingSound) {
    SetCfg(CfgSoundsEnabled, "Y");
    PlaySoundLooped("ding", true);
    PlaySoundIfEnabled("NoSuchSound", true);
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Requests()[1].kind, Request::Kind::Stop);
}

TEST_F(SoundsTest, WithoutALibraryEverySoundIsMissing) {
    SetCfg(CfgSoundsEnabled, "Y");
    SetResourceLibrary(ResourceHandle());
    PlaySoundIfEnabled("ding", true);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].kind, Request::Kind::Stop);
}

TEST_F(SoundsTest, StopSoundFollowsTheMasterSwitch) {
    SetCfg(CfgSoundsEnabled, "N");
    StopSound();
    EXPECT_TRUE(Requests().empty());

    SetCfg(CfgSoundsEnabled, "Y");
    StopSound();
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].kind, Request::Kind::Stop);
}

TEST_F(SoundsTest, SplashSoundReadsItsSwitchesFromThePreferencesFile) {
    struct Case {
        const char* file; // the preferences file's text; nullptr: no file
        const char* master;
        bool plays;
    };
    const Case cases[] = {
        {nullptr, "Y", true},
        {"[Preference]\r\nSounds_Enabled=Y\r\nSounds_Splash=Y\r\n", "Y", true},
        {"[Preference]\r\nSounds_Enabled=N\r\nSounds_Splash=Y\r\n", "N", false},
        {"[Preference]\r\nSounds_Enabled=Y\r\nSounds_Splash=N\r\n", "Y", false},
        {"[preference]\r\nsounds_enabled=N\r\n", "N", false},
    };
    SetResourceLibrary(LoadResourceLibrary(KEL_PROGRAM_DIR "/KEL.RGF"));
    ASSERT_FALSE(GetResourceLibrary().IsNull());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        QTemporaryDir folder;
        DataFolderPath = folder.path().toStdString() + "/";
        if (c.file) {
            QFile prefs(folder.path() + "/Cfg.dat");
            ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
            prefs.write(c.file);
        }
        sounds.service.requests.clear();
        SetCfg(CfgSoundsEnabled, "X");
        PlaySplashSound();
        EXPECT_EQ(GetCfg(CfgSoundsEnabled), c.master);
        if (c.plays) {
            ASSERT_EQ(Requests().size(), 1u);
            EXPECT_EQ(Requests()[0].kind, Request::Kind::Play);
            EXPECT_EQ(Requests()[0].name, "Splash");
        } else {
            EXPECT_TRUE(Requests().empty());
        }
    }
}

} // namespace
} // namespace kel
