#include "shell/sound_server_probe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kel {
namespace {

// A folder standing for the machine: a place for a socket, a configuration file and a
// daemon, each written only when a case asks for it.
class SoundServerProbeTest : public ::testing::Test {
protected:
    SoundServerPlaces Places() const {
        SoundServerPlaces places;
        places.sockets = {Path("user-native"), Path("system-native")};
        places.configFiles = {Path("missing.conf"), Path("client.conf")};
        places.spawnedDaemon = Path("pulseaudio");
        return places;
    }

    std::string Path(const char* name) const { return folder_.filePath(name).toStdString(); }

    void Write(const char* name, const QByteArray& text) const {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir folder_;
};

TEST_F(SoundServerProbeTest, NoServerAnswersOnlyWhereNothingPointsToOne) {
    ASSERT_TRUE(folder_.isValid());
    EXPECT_FALSE(SoundServerMayAnswer(Places()));

    // A configuration that leaves every route at its default names no server.
    Write("client.conf", "; default-server = tcp:elsewhere\n# auto-connect-display = yes\n"
                         "auto-connect-localhost = no\nautospawn = yes\n\n");
    EXPECT_FALSE(SoundServerMayAnswer(Places()));

    SoundServerPlaces named = Places();
    named.serverVariable = "tcp:elsewhere";
    EXPECT_TRUE(SoundServerMayAnswer(named));

    SoundServerPlaces asRoot = Places();
    asRoot.spawnedDaemon.clear();
    Write("pulseaudio", "");
    EXPECT_TRUE(SoundServerMayAnswer(Places())) << "the library starts the daemon itself";
    EXPECT_FALSE(SoundServerMayAnswer(asRoot));
}

TEST_F(SoundServerProbeTest, ASocketOrAConfiguredRouteMayLeadToAServer) {
    ASSERT_TRUE(folder_.isValid());
    const char* socket = "system-native";
    Write(socket, "");
    EXPECT_TRUE(SoundServerMayAnswer(Places()));
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Path(socket))));

    const QByteArray routes[] = {
        "default-server = unix:/somewhere/native\n",
        "  auto-connect-localhost = yes\n",
        "auto-connect-display=1\n",
        "daemon-binary = /opt/sound/daemon\n",
    };
    for (const QByteArray& route : routes) {
        SCOPED_TRACE(route.toStdString());
        Write("client.conf", "; a comment\n" + route);
        EXPECT_TRUE(SoundServerMayAnswer(Places()));
    }
}

} // namespace
} // namespace kel
