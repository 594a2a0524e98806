#pragma once

#include <QFunctionPointer>
#include <QString>
#include <memory>

// Parts of the program that pull in large libraries (sound, network) live in
// shared modules beside the executable and are loaded the first time they
// are needed, so that a start which needs neither never maps those
// libraries.

// The path of the module `fileName` in the program's folder, the folder of
// the executable itself; never a folder of the current directory or of a
// search path.
QString programModulePath(const QString& fileName);

// What a module's entry made: the object, or none and why.
template <class T>
struct ModuleMade {
    std::unique_ptr<T> object;
    QString problem; // empty when the module was loaded and its entry ran
};

// Loads the module at the absolute `path` (it stays loaded for the rest of
// the run) and finds its entry function `entry`; null, with the reason in
// `problem`, when either fails.
QFunctionPointer loadModuleEntry(const QString& path, const char* entry, QString& problem);

// Runs the entry `entry` of the module at `path`, a function `T* ()` that
// makes a new T for the caller to own (or none).
template <class T>
ModuleMade<T> makeWithModule(const QString& path, const char* entry)
{
    ModuleMade<T> made;
    if (const QFunctionPointer function = loadModuleEntry(path, entry, made.problem))
        made.object.reset(reinterpret_cast<T* (*)()>(function)());
    return made;
}

// Tells on standard error that a module could not be used.
void reportModuleProblem(const QString& problem);

// The object that was made, after a problem with its module has been told on
// standard error together with `lack`, what the game goes without.
template <class T>
std::unique_ptr<T> objectTellingProblem(ModuleMade<T> made, const char* lack)
{
    if (!made.problem.isEmpty())
        reportModuleProblem(QStringLiteral("%1: %2").arg(QLatin1String(lack), made.problem));
    return std::move(made.object);
}
