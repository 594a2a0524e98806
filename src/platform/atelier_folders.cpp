#include "atelier_folders.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kDataFolder = QStringLiteral("dat");
// The user's atelier, below the user's data folder.
const QString kUserAtelier = QStringLiteral("porun-atelier");

QString withSlash(const QString& folder) { return QDir::cleanPath(folder) + u'/'; }

} // namespace

AtelierFolders AtelierFolders::inProgramFolder(const QString& programFolder)
{
    const QString folder = QDir::cleanPath(programFolder);
    return {folder, withSlash(folder + u'/' + kDataFolder)};
}

AtelierFolders atelierFoldersFor(const QString& programFolder, const QString& userDataFolder)
{
    if (QFileInfo(QDir(programFolder).filePath(kDataFolder)).isDir())
        return AtelierFolders::inProgramFolder(programFolder);
    // ATELIER_INSTALLED_ASSETS: the share folder's data folder, relative
    // to the installed program's folder.
    return {QDir::cleanPath(userDataFolder + u'/' + kUserAtelier),
            withSlash(QDir(programFolder).filePath(QStringLiteral(ATELIER_INSTALLED_ASSETS)))};
}
