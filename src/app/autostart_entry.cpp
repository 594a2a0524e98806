/*
 * Builds, writes and removes the user's autostart desktop entry, quoting the program path for its
 * Exec key.
 */
#include "autostart_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace autostart {

namespace {

// A program path as one argument of an Exec key: quoted, with the characters
// the quotes do not protect escaped, then escaped again as a string value.
QString execArgument(const QString& program)
{
    QString quoted;
    for (QChar c : program) {
        // Inside double quotes, these four characters need a backslash.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    // Escaping again as a string value doubles each backslash, and % is doubled so it is not read
    // as a field code. For example, /a$b becomes /a\$b and then "/a\\$b".
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\")).replace(QStringLiteral("%"), QStringLiteral("%%"));
    return u'"' + quoted + u'"';
}

} // namespace

QString entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/porun-atelier.desktop");
}

// The switch counts as on exactly when the file exists.
bool isOn() { return QFileInfo::exists(entryPath()); }

QByteArray entryText(const QString& program)
{
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Porun's Atelier\n"
                                        "Name[ja]=ポルンのアトリエ\n"
                                        "Exec=%1\n"
                                        "Icon=porun-atelier\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(execArgument(program));
    return text.toUtf8();
}

safefile::Outcome switchOn(const QString& program)
{
    const QString path = entryPath();
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return safefile::FileProblem{folder, safefile::reasonWritingIn(QFileInfo(folder).absolutePath())};
    return safefile::write(path, entryText(program));
}

safefile::Outcome switchOff()
{
    const QString path = entryPath();
    // QFileInfo::exists is false for a dangling symlink, so the isSymLink check lets such a link
    // still be removed.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return std::nullopt;
    if (!QFile::remove(path))
        return safefile::FileProblem{path, safefile::reasonWritingIn(QFileInfo(path).absolutePath())};
    return std::nullopt;
}

} // namespace autostart
