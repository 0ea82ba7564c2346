#pragma once

// Decoding of query strings and form bodies.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The value of a hex digit (either case), or -1. Inline: percent decoding
// calls it for every escape of a body of megabytes.
inline int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Percent-decodes `text`. With `plusIsSpace` (form bodies) a '+' stands for a
// space; in a URL query it stands for itself. A '%' not followed by two hex
// digits makes the whole text invalid.
std::optional<QByteArray> PercentDecode(QByteArrayView text, bool plusIsSpace);

using FormFields = QList<std::pair<QString, QString>>;

// "a=1&b=2" into its decoded pairs (UTF-8). Empty pieces are skipped; a piece
// without '=' has an empty value. Nothing when an escape is malformed.
std::optional<FormFields> ParseQuery(QByteArrayView query);

// The value of the first field named `name` of an
// application/x-www-form-urlencoded body, as decoded bytes. Nothing when any
// escape of the body is malformed; `found` tells an absent field from an
// empty one.
std::optional<QByteArray> FormFieldBytes(QByteArrayView body, QByteArrayView name, bool* found);

// The first value named `name`, or an empty string.
QString FieldValue(const FormFields& fields, const QString& name, bool* found = nullptr);
