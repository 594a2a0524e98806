/*
 * Loads the sound and network modules from paths fixed at build time. A good module gives an
 * object and no problem text. Every failing case still gives an object that can be used: the sound
 * one accepts a sound, and the network one answers every request with a network error whose text
 * is the problem. CurrentFolder switches the working folder for the failure cases and restores it
 * when it goes out of scope.
 */
#include "platform/network_module.h"
#include "platform/sound_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kSoundModule = QStringLiteral(ATELIER_SOUND_MODULE_PATH);
const QString kNetworkModule = QStringLiteral(ATELIER_NETWORK_MODULE_PATH);

// Makes `folder` the current folder while it lives.
class CurrentFolder {
public:
    // The folder in use before is saved so the destructor can restore it, even when a failed
    // ASSERT leaves the test early.
    explicit CurrentFolder(const QString& folder) : before_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(before_); }

private:
    QString before_;
};

TEST(ProgramModules, TheGamesModulesLoad)
{
    const ModuleMade<SoundPlayer> sound = loadSoundModule(kSoundModule);
    EXPECT_TRUE(sound.problem.isEmpty()) << sound.problem.toStdString();
    EXPECT_TRUE(sound.object);

    const ModuleMade<HttpClient> network = loadNetworkModule(kNetworkModule);
    EXPECT_TRUE(network.problem.isEmpty()) << network.problem.toStdString();
    ASSERT_TRUE(network.object);
    // The module's client checks the address itself, before anything goes out.
    const HttpResponse ftp = network.object->start(HttpRequest{QStringLiteral("ftp://feeds.test/rdf")})->result();
    EXPECT_EQ(ftp.error, HttpResponse::Error::BadAddress);
}

TEST(ProgramModules, AModuleThatCannotBeUsedLeavesTheGameSilentAndOffline)
{
    QTemporaryDir folder;
    const QString notALibrary = folder.filePath(QStringLiteral("libatelier_sound.so"));
    QFile text(notALibrary);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a library\n");
    text.close();
    // Modules are loaded by absolute path only, never from the current folder.
    CurrentFolder moduleFolder(QFileInfo(kSoundModule).absolutePath());

    struct Case {
        const char* what;
        QString sound;
        QString network;
    };
    const Case cases[] = {
        {"missing", folder.filePath(QStringLiteral("missing.so")), folder.filePath(QStringLiteral("missing.so"))},
        {"not a library", notALibrary, notALibrary},
        {"a module without the entry", kNetworkModule, kSoundModule},
        {"a path in the current folder", QStringLiteral("./") + QFileInfo(kSoundModule).fileName(),
         QStringLiteral("./") + QFileInfo(kNetworkModule).fileName()},
    };
    for (const Case& c : cases) {
        const ModuleMade<SoundPlayer> sound = loadSoundModule(c.sound);
        EXPECT_FALSE(sound.problem.isEmpty()) << c.what;
        // A failed load must still hand back an object: starting a sound through it has to work
        // and the game stays silent.
        ASSERT_TRUE(sound.object) << c.what;
        sound.object->start(QStringLiteral("dat/open"));

        const ModuleMade<HttpClient> network = loadNetworkModule(c.network);
        EXPECT_FALSE(network.problem.isEmpty()) << c.what;
        ASSERT_TRUE(network.object) << c.what;
        const HttpResponse answer = network.object->start(HttpRequest{QStringLiteral("http://feeds.test/rdf")})->result();
        EXPECT_EQ(answer.error, HttpResponse::Error::Network) << c.what;
        // The error text of every request carries the same problem the load reported.
        EXPECT_EQ(answer.errorText, network.problem) << c.what;
    }
}

} // namespace
