#include "text_file.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <iconv.h>

namespace textfile {

namespace {

// Converts between encodings with iconv. A byte sequence the source encoding
// does not know, or a character the target cannot hold, becomes "?" when
// `lenient` is set; otherwise the conversion fails and returns false.
bool convert(const char* to, const char* from, const QByteArray& in, QByteArray* out, bool lenient)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return false;
    out->resize(in.size() * 2 + 16);
    char* inPtr = const_cast<char*>(in.constData());
    size_t inLeft = size_t(in.size());
    char* outPtr = out->data();
    size_t outLeft = size_t(out->size());
    bool ok = true;
    while (inLeft > 0 && ok) {
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1))
            continue;
        const int error = errno;
        if (outLeft < 4) {
            const qsizetype used = outPtr - out->data();
            out->resize(out->size() * 2);
            outPtr = out->data() + used;
            outLeft = size_t(out->size() - used);
        }
        if (error == E2BIG)
            continue;
        if (!lenient) {
            ok = false;
            break;
        }
        ++inPtr;
        --inLeft;
        *outPtr++ = '?';
        --outLeft;
    }
    iconv_close(cd);
    out->resize(outPtr - out->data());
    return ok;
}

} // namespace

QByteArray encode(const QString& text)
{
    QByteArray out;
    if (convert("CP932", "UTF-8", text.toUtf8(), &out, false))
        return out;
    // Some character has no place in the code page: it alone becomes "?".
    out.clear();
    for (char32_t ch : text.toUcs4()) {
        QByteArray one;
        out += convert("CP932", "UTF-8", QString::fromUcs4(&ch, 1).toUtf8(), &one, false) ? one : QByteArray("?");
    }
    return out;
}

QString decode(const QByteArray& bytes)
{
    QByteArray utf8;
    convert("UTF-8", "CP932", bytes, &utf8, true);
    return QString::fromUtf8(utf8);
}

bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

bool fits(const QString& text)
{
    QByteArray out;
    return convert("CP932", "UTF-8", text.toUtf8(), &out, false);
}

bool hasTwoByteCharacter(const QString& text)
{
    // The scan stops at the first lead byte, so a trail byte is never taken
    // for the start of a character.
    for (const char c : encode(text))
        if (isLeadByte(static_cast<unsigned char>(c)))
            return true;
    return false;
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = decode(file.readAll()).split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    // The text after the last line end is a line only when it is not empty.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool writeWhole(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(encode(text));
    return file.commit();
}

bool writeLines(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return writeWhole(path, text);
}

bool append(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = encode(text);
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace textfile
