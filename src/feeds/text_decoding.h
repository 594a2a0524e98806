#pragma once

#include <QByteArray>
#include <QString>

// The text of a body fetched from the web. The encoding is the charset that
// the HTTP header names, else the one the XML declaration or the page's meta
// tag names, else the one a byte-order mark shows, else UTF-8; a name no
// converter knows counts as none. Shift_JIS is read as its Windows form,
// CP932. Bytes that do not decode become U+FFFD; decoding never fails.
QString DecodeBody(const QByteArray& body, const QByteArray& headerCharset);

// The charset named by an XML declaration or a meta tag near the start of the
// body; empty when there is none.
QByteArray DeclaredCharset(const QByteArray& body);
