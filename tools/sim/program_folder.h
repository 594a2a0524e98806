#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

// The program folder of a simulated atelier: a temporary one, or a given
// one that later runs can continue. Its dat/ holds links to the generated
// pictures and sounds, and it keeps its own settings store, so the user's
// own settings are never touched.
class ProgramFolder {
public:
    ProgramFolder(const QString& given, const QString& pictures);
    QString path() const { return path_; }
    // Empty when the folder is ready; else what went wrong.
    const QString& problem() const { return problem_; }

private:
    std::unique_ptr<QTemporaryDir> temporary_;
    QString path_;
    QString problem_;
};
