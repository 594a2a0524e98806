#include "platform/atelier_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program folder with its own data folder keeps its atelier, pictures and
// sounds there; an installed program (no data folder beside it) keeps the
// user's atelier in the user's data folder and reads the pictures and
// sounds from the installation's share folder.
TEST(AtelierFolders, AProgramFolderWithItsOwnDataFolderKeepsItsAtelier)
{
    QTemporaryDir root;
    const QString user = root.filePath(QStringLiteral("home/.local/share"));
    const QString installed = root.filePath(QStringLiteral("usr/lib/porun-atelier"));
    const QString build = root.filePath(QStringLiteral("build"));
    const QString fileNamedDat = root.filePath(QStringLiteral("usr/lib/odd"));
    for (const QString& folder : {installed, build + QStringLiteral("/dat"), fileNamedDat})
        ASSERT_TRUE(QDir().mkpath(folder));
    QFile dat(fileNamedDat + QStringLiteral("/dat"));
    ASSERT_TRUE(dat.open(QIODevice::WriteOnly));

    struct Case {
        const char* what;
        QString program;
        QString atelier;
        QString assets;
    };
    const Case cases[] = {
        {"a build folder", build, build, build + QStringLiteral("/dat/")},
        {"the same, named with a trailing slash", build + u'/', build, build + QStringLiteral("/dat/")},
        {"an installation for the whole system", installed, user + QStringLiteral("/porun-atelier"),
         root.filePath(QStringLiteral("usr/share/porun-atelier/dat/"))},
        {"a file named dat is no data folder", fileNamedDat, user + QStringLiteral("/porun-atelier"),
         root.filePath(QStringLiteral("usr/share/porun-atelier/dat/"))},
    };
    for (const Case& c : cases) {
        const AtelierFolders folders = atelierFoldersFor(c.program, user);
        EXPECT_EQ(folders.atelier, c.atelier) << c.what;
        EXPECT_EQ(folders.assets, c.assets) << c.what;
    }
}

} // namespace
