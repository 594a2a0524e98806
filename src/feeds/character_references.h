#pragma once

#include <QString>

// A feed's title or link with its character references decoded, for
// showing and opening: the five named ones of XML ("&amp;" gives "&") and
// the numeric ones ("&#12354;", "&#x3042;"). Any other "&", and a reference
// to a control character or to no character, stays as written.
QString DecodeCharacterReferences(const QString& text);
