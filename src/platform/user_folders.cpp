/*
 * Uses XDG_RUNTIME_DIR when it names an existing folder, else Qt's generic configuration location.
 */
#include "user_folders.h"

#include <QFileInfo>
#include <QStandardPaths>

QString userRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}
