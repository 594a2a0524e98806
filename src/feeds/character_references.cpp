#include "character_references.h"

#include <algorithm>

namespace {

struct Named {
    QStringView name;
    char16_t character;
};
constexpr Named kNamed[] = {{u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};

// The longest reference worth reading: "#x10FFFF" and a digit too many.
constexpr qsizetype kLongestReference = 9;

// The character of a reference's name (what stands between "&" and ";"),
// empty when it names none that may be shown.
QString characterOf(QStringView name)
{
    for (const Named& named : kNamed)
        if (name == named.name)
            return QString(QChar(named.character));
    if (!name.startsWith(u'#'))
        return {};
    const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
    const QStringView digits = name.sliced(hex ? 2 : 1);
    bool ok = false;
    const uint code = digits.toUInt(&ok, hex ? 16 : 10);
    // Only digits count: toUInt would also take a sign or white space.
    const bool onlyDigits = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [hex](QChar c) {
        return c.isDigit() || (hex && QStringView(u"abcdefABCDEF").contains(c));
    });
    if (!ok || !onlyDigits || code > QChar::LastValidCodePoint || QChar::isSurrogate(code) ||
        QChar::category(char32_t(code)) == QChar::Other_Control)
        return {};
    const char32_t character = code;
    return QString::fromUcs4(&character, 1);
}

} // namespace

QString DecodeCharacterReferences(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    QString decoded;
    decoded.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype amp = text.indexOf(u'&'); amp >= 0; amp = text.indexOf(u'&', amp + 1)) {
        const qsizetype semicolon = text.indexOf(u';', amp + 1);
        if (semicolon < 0)
            break;
        if (semicolon - amp - 1 > kLongestReference)
            continue;
        const QString character = characterOf(QStringView(text).sliced(amp + 1, semicolon - amp - 1));
        if (character.isEmpty())
            continue;
        decoded += QStringView(text).sliced(from, amp - from);
        decoded += character;
        from = semicolon + 1;
        amp = semicolon;
    }
    decoded += QStringView(text).sliced(from);
    return decoded;
}
