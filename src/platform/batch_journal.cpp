/*
 * Turns a list of named entries into one journal blob and back: a fixed magic line, a QDataStream
 * body holding the count and then each name with its bytes, and a SHA-256 of that body at the end.
 * decode accepts a blob only when the magic, the check and the body all hold exactly, so a torn or
 * altered journal gives no entries at all rather than some of them.
 */
#include "batch_journal.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace safefile::journal {

namespace {

// Version 2 names its entries; version 1 held paths.
const QByteArray kMagic = QByteArrayLiteral("porun_atelier batch 2\n");
constexpr QCryptographicHash::Algorithm kCheck = QCryptographicHash::Sha256;

} // namespace

QByteArray encode(const std::vector<Entry>& entries)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    // Both sides pin the stream version, so encode and decode agree on the layout whatever version
    // the stream would default to.
    out.setVersion(QDataStream::Qt_6_4);
    out << quint32(entries.size());
    for (const Entry& entry : entries)
        out << entry.name << entry.bytes;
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
        in >> entry.name >> entry.bytes;
        entries.push_back(std::move(entry));
    }
    // A short read sets the status, and bytes left over after the counted entries also reject the
    // journal: a count of 2 over a body holding 3 entries fails here.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return entries;
}

} // namespace safefile::journal
