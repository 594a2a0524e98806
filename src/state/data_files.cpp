#include "data_files.h"

#include "atelier_core.h"

namespace datafile {

QString pathOf(const AtelierCore& a, const DataFile& file)
{
    const QString name = QString::fromLatin1(file.name);
    return file.folder == Folder::Data ? a.dataPath(name) : a.AppDir + u'/' + name;
}

} // namespace datafile
