/*
 * Checks a data folder against a list of entries, where each file is named after its entry.
 * catalogFaults joins each entry's name to the folder and collects entryFault's verdict: a sound
 * is judged by its header bytes, a picture by its decoded size.
 */
#include "catalog_check.h"

#include <QDir>
#include <QFile>
#include <QImage>

using porun::assets::AssetSpec;
using porun::assets::Kind;

namespace {

// What is wrong with the file of one entry, or nothing.
QString entryFault(const QString& path, const AssetSpec& entry)
{
    if (entry.kind == Kind::Sound) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("missing");
        // Twelve bytes cover the RIFF tag, a four-byte size and the form tag. For example,
        // "RIFF1234WAVEfmt " passes and "RIFF1234AVI LIST" fails, and a shorter file fails because
        // mid(8) comes up short.
        const QByteArray head = f.read(12);
        return head.startsWith("RIFF") && head.mid(8) == "WAVE" ? QString() : QStringLiteral("not a WAV file");
    }
    if (!QFile::exists(path))
        return QStringLiteral("missing");
    const QImage picture(path);
    if (picture.isNull())
        return QStringLiteral("not a picture");
    if (picture.width() != entry.width || picture.height() != entry.height())
        return QStringLiteral("%1x%2, listed %3x%4")
            .arg(picture.width())
            .arg(picture.height())
            .arg(entry.width)
            .arg(entry.height());
    return {};
}

} // namespace

QStringList catalogFaults(const QString& folder, const std::vector<AssetSpec>& entries)
{
    QStringList faults;
    const QDir dir(folder);
    for (const AssetSpec& entry : entries) {
        const QString name = QString::fromStdString(entry.name);
        if (const QString fault = entryFault(dir.filePath(name), entry); !fault.isEmpty())
            faults << name + QStringLiteral(": ") + fault;
    }
    return faults;
}
