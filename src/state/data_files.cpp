/*
 * Resolves entries of the data-file table to paths, and finds an entry by its name.
 */
#include "data_files.h"

#include "atelier_core.h"

namespace datafile {

QString pathOf(const AtelierCore& a, const DataFile& file)
{
    const QString name = QString::fromLatin1(file.name);
    // Program-folder files such as pic.bmp sit directly under AppDir; every other file goes
    // through dataPath.
    return file.folder == Folder::Data ? a.dataPath(name) : a.AppDir + u'/' + name;
}

const DataFile* named(const QString& name)
{
    // Searches in table order and compares names exactly.
    for (const DataFile& file : kDataFiles)
        if (name == QLatin1StringView(file.name))
            return &file;
    return nullptr;
}

} // namespace datafile
