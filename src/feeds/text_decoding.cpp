#include "text_decoding.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <optional>

namespace {

// How far into the body a declaration of the charset is looked for.
constexpr qsizetype kDeclarationWindow = 8192;

// The Shift_JIS family, read as CP932 (the Windows form with its additions).
const char* const kShiftJisNames[] = {"shift_jis", "shift-jis", "sjis", "x-sjis", "ms_kanji",
                                      "csshiftjis", "cp932", "windows-31j", "ms932"};

QByteArray converterName(const QByteArray& charset)
{
    const QByteArray name = charset.trimmed().toLower();
    for (const char* sjis : kShiftJisNames)
        if (name == sjis)
            return QByteArrayLiteral("windows-31j");
    return name;
}

bool isKnown(const QByteArray& charset)
{
    return !charset.trimmed().isEmpty() && QStringDecoder(converterName(charset).constData()).isValid();
}

// Control bytes that the code-page converters treat specially: their CP932
// table swaps them, and 0x1A is what they write for a byte they cannot
// decode. In the code pages read here these bytes never stand inside a
// multi-byte character, and every one of them means itself.
bool isSpecialControl(char byte) { return byte == '\x1A' || byte == '\x1C' || byte == '\x7F'; }

// A code page through one converter, piece by piece between the special
// control bytes: in a piece, U+001A can only stand for an undecodable byte.
// The converter keeps nothing from one piece to the next.
QString decodeCodePage(const QByteArray& body, const QByteArray& name)
{
    QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
    QString text;
    text.reserve(body.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= body.size(); ++i) {
        if (i < body.size() && !isSpecialControl(body[i]))
            continue;
        if (i > start) {
            QString piece = decoder.decode(QByteArrayView(body).sliced(start, i - start));
            text += piece.replace(QChar(0x1A), QChar::ReplacementCharacter);
        }
        if (i < body.size())
            text += QChar(uchar(body[i]));
        start = i + 1;
    }
    return text;
}

} // namespace

QByteArray DeclaredCharset(const QByteArray& body)
{
    static const QRegularExpression xmlDeclaration(
        QStringLiteral(R"(^\s*<\?xml[^>]*?\bencoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])"));
    static const QRegularExpression metaTag(
        QStringLiteral(R"(<meta\b[^>]*?\bcharset\s*=\s*["']?\s*([A-Za-z0-9._:-]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QString head = QString::fromLatin1(body.left(kDeclarationWindow));
    for (const QRegularExpression* pattern : {&xmlDeclaration, &metaTag}) {
        const QRegularExpressionMatch match = pattern->match(head);
        if (match.hasMatch())
            return match.captured(1).toLatin1();
    }
    return {};
}

QString DecodeBody(const QByteArray& body, const QByteArray& headerCharset)
{
    QByteArray charset = isKnown(headerCharset) ? headerCharset : DeclaredCharset(body);
    if (!isKnown(charset))
        charset.clear();
    std::optional<QStringConverter::Encoding> builtIn =
        charset.isEmpty() ? QStringConverter::encodingForData(body) : QStringConverter::encodingForName(charset);
    if (charset.isEmpty() && !builtIn)
        builtIn = QStringConverter::Utf8;
    // Qt's own converters (the UTF forms, Latin-1) write U+FFFD themselves.
    if (builtIn)
        return QStringDecoder(*builtIn).decode(body);
    return decodeCodePage(body, converterName(charset));
}
