#include "text_file.h"

#include "safe_file.h"

#include <cerrno>
#include <iconv.h>

namespace textfile {

namespace {

// The conversion runs on iconv rather than on Qt's converters: Qt's
// "windows-31j" (ICU) has no place for the JIS forms of a few characters that
// are common in Japanese web text, such as the wave dash U+301C and the minus
// sign U+2212, which the code page's own converters write as 81 60 and 81 7C;
// it would turn them, and anything else it cannot hold, into its substitute
// FC FC instead of "?".
//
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

QByteArray encodeLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return encode(text);
}

QStringList decodeLines(const QByteArray& bytes)
{
    QStringList lines = decode(bytes).split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    // The text after the last line end is a line only when it is not empty.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList readLines(const QString& path)
{
    const safefile::ReadResult file = safefile::read(path);
    return file.status == safefile::ReadResult::Status::Read ? decodeLines(file.bytes) : QStringList();
}

bool writeWhole(const QString& path, const QString& text) { return !safefile::write(path, encode(text)); }

bool writeLines(const QString& path, const QStringList& lines) { return !safefile::write(path, encodeLines(lines)); }

safefile::Outcome appendChecked(const QString& path, const QString& text)
{
    const safefile::ReadResult file = safefile::read(path);
    if (file.status != safefile::ReadResult::Status::Read && file.status != safefile::ReadResult::Status::Missing)
        return file.problem;
    const QByteArray whole = file.bytes + encode(text);
    if (whole.size() > safefile::kReadCap)
        return safefile::FileProblem{
            path, QStringLiteral("書き足すと %1 MiB を超える大きさになります").arg(safefile::kReadCap / (1024 * 1024))};
    return safefile::write(path, whole);
}

bool append(const QString& path, const QString& text) { return !appendChecked(path, text); }

} // namespace textfile
