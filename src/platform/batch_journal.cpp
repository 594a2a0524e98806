#include "batch_journal.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace safefile::journal {

namespace {

const QByteArray kMagic = QByteArrayLiteral("porun_atelier batch 1\n");
constexpr QCryptographicHash::Algorithm kCheck = QCryptographicHash::Sha256;

} // namespace

QByteArray encode(const std::vector<Entry>& entries)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << quint32(entries.size());
    for (const Entry& entry : entries)
        out << entry.target << entry.bytes;
    return kMagic + body + QCryptographicHash::hash(body, kCheck);
}

std::optional<std::vector<Entry>> decode(const QByteArray& bytes)
{
    const qsizetype checkSize = QCryptographicHash::hashLength(kCheck);
    if (!bytes.startsWith(kMagic) || bytes.size() < kMagic.size() + checkSize)
        return std::nullopt;
    const QByteArray body = bytes.mid(kMagic.size(), bytes.size() - kMagic.size() - checkSize);
    if (QCryptographicHash::hash(body, kCheck) != bytes.right(checkSize))
        return std::nullopt;
    QDataStream in(body);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 count = 0;
    in >> count;
    std::vector<Entry> entries;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Entry entry;
        in >> entry.target >> entry.bytes;
        entries.push_back(std::move(entry));
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return entries;
}

Outcome complete(const QString& path)
{
    const ReadResult file = read(path, kCap);
    if (file.status == ReadResult::Status::Missing)
        return std::nullopt;
    if (file.status != ReadResult::Status::Read)
        return file.problem;
    if (const std::optional<std::vector<Entry>> entries = decode(file.bytes))
        for (const Entry& entry : *entries)
            if (Outcome failed = write(entry.target, entry.bytes))
                return failed;
    ::unlink(QFile::encodeName(path).constData());
    syncFolder(QFileInfo(path).absolutePath());
    return std::nullopt;
}

} // namespace safefile::journal
