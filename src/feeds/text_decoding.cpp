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

std::optional<QStringDecoder> decoderFor(const QByteArray& charset)
{
    if (charset.trimmed().isEmpty())
        return std::nullopt;
    QStringDecoder decoder(converterName(charset).constData());
    if (!decoder.isValid())
        return std::nullopt;
    return decoder;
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
    std::optional<QStringDecoder> decoder = decoderFor(headerCharset);
    if (!decoder)
        decoder = decoderFor(DeclaredCharset(body));
    if (!decoder)
        if (const auto marked = QStringConverter::encodingForData(body))
            decoder.emplace(*marked);
    if (!decoder)
        decoder.emplace(QStringConverter::Utf8);
    QString text = decoder->decode(body);
    // The converters of the Japanese and single-byte code pages write U+001A
    // for a byte they cannot decode. Without that byte in the body every one
    // of them stands for such a byte.
    if (!body.contains('\x1A'))
        text.replace(QChar(0x1A), QChar::ReplacementCharacter);
    return text;
}
