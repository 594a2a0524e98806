/*
 * Finds modules in the executable's folder, loads one and resolves its entry function, giving the
 * reason when either step fails. Module problems are printed to standard error.
 */
#include "program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <cstdio>

QString programModulePath(const QString& fileName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
}

QFunctionPointer loadModuleEntry(const QString& path, const char* entry, QString& problem)
{
    // A relative name would send QLibrary searching the library paths, so only absolute paths are
    // accepted.
    if (!QDir::isAbsolutePath(path)) {
        problem = QStringLiteral("%1: not an absolute path").arg(path);
        return nullptr;
    }
    QLibrary module(path);
    // Threads the module starts may outlive every object it made.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (!module.load()) {
        problem = module.errorString();
        return nullptr;
    }
    const QFunctionPointer function = module.resolve(entry);
    // The module stays loaded even when its entry is missing.
    if (!function)
        problem = module.errorString();
    return function;
}

void reportModuleProblem(const QString& problem)
{
    // The text is given as a %s argument, never as the format itself.
    std::fprintf(stderr, "porun-atelier: %s\n", qPrintable(problem));
}
