#include "ini_file.h"

#include "user_folders.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryFile>

namespace inifile {

namespace {

// QSettings parses and writes files only, and keeps what it read of a file
// for as long as the file's size and time stamp stay the same, which a file
// replaced within the same tick of the file system's clock may well do. So it
// only ever sees scratch files of fresh names, in the user's own folder.
class Scratch {
public:
    Scratch() : file_(safefile::temporaryNameFor(folder() + QStringLiteral("/porun_atelier.ini"), QStringLiteral("XXXXXX")))
    {
        open_ = file_.open();
    }
    bool isOpen() const { return open_; }
    QString path() const { return file_.fileName(); }
    QFile& file() { return file_; }

private:
    static QString folder()
    {
        const QString folder = userRuntimeFolder();
        QDir().mkpath(folder);
        return folder;
    }
    QTemporaryFile file_;
    bool open_ = false;
};

bool parse(const QByteArray& text, Values* values)
{
    Scratch scratch;
    if (!scratch.isOpen() || scratch.file().write(text) != text.size() || !scratch.file().flush())
        return false;
    const QSettings settings(scratch.path(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    for (const QString& key : settings.allKeys())
        values->insert(key, settings.value(key));
    return true;
}

} // namespace

Contents read(const QString& path)
{
    Contents contents;
    const safefile::ReadResult file = safefile::read(path);
    contents.status = file.status;
    contents.problem = file.problem;
    if (file.status == safefile::ReadResult::Status::Read && !parse(file.bytes, &contents.values)) {
        contents.status = safefile::ReadResult::Status::Unreadable;
        contents.problem = {path, QStringLiteral("設定ファイルを読み取れません")};
        contents.values.clear();
    }
    return contents;
}

std::optional<QByteArray> render(const Values& values, const QString& target, safefile::FileProblem* problem)
{
    Scratch scratch;
    if (scratch.isOpen()) {
        scratch.file().close();
        {
            QSettings settings(scratch.path(), QSettings::IniFormat);
            settings.clear();
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        const safefile::ReadResult text = safefile::read(scratch.path());
        if (text.status == safefile::ReadResult::Status::TooLarge) {
            *problem = safefile::contentTooLarge(target);
            return std::nullopt;
        }
        Values back;
        if (text.status == safefile::ReadResult::Status::Read && parse(text.bytes, &back) && back == values)
            return text.bytes;
    }
    *problem = {userRuntimeFolder(), safefile::reasonWritingIn(userRuntimeFolder())};
    return std::nullopt;
}

} // namespace inifile
