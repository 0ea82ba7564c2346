#include "form_decoding.h"

std::optional<QByteArray> PercentDecode(QByteArrayView text, bool plusIsSpace)
{
    QByteArray out;
    out.resize(text.size());
    char* to = out.data();
    const char* in = text.data();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = in[i];
        if (c == '%') {
            if (i + 2 >= n)
                return std::nullopt;
            const int high = HexDigitValue(in[i + 1]);
            const int low = HexDigitValue(in[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            *to++ = char((high << 4) | low);
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            *to++ = ' ';
        } else {
            *to++ = c;
        }
    }
    out.resize(to - out.data());
    return out;
}

std::optional<FormFields> ParseQuery(QByteArrayView query)
{
    FormFields fields;
    qsizetype from = 0;
    while (from <= query.size()) {
        qsizetype end = query.indexOf('&', from);
        if (end < 0)
            end = query.size();
        const QByteArrayView piece = query.sliced(from, end - from);
        if (!piece.isEmpty()) {
            const qsizetype eq = piece.indexOf('=');
            const QByteArrayView name = eq < 0 ? piece : piece.first(eq);
            const QByteArrayView value = eq < 0 ? QByteArrayView() : piece.sliced(eq + 1);
            const std::optional<QByteArray> decodedName = PercentDecode(name, false);
            const std::optional<QByteArray> decodedValue = PercentDecode(value, false);
            if (!decodedName || !decodedValue)
                return std::nullopt;
            fields.append({QString::fromUtf8(*decodedName), QString::fromUtf8(*decodedValue)});
        }
        from = end + 1;
    }
    return fields;
}

namespace {

// Every '%' is followed by two hex digits.
bool escapesWellFormed(QByteArrayView text)
{
    qsizetype at = text.indexOf('%');
    while (at >= 0) {
        if (at + 2 >= text.size() || HexDigitValue(text[at + 1]) < 0 || HexDigitValue(text[at + 2]) < 0)
            return false;
        at = text.indexOf('%', at + 3);
    }
    return true;
}

} // namespace

std::optional<QByteArray> FormFieldBytes(QByteArrayView body, QByteArrayView name, bool* found)
{
    *found = false;
    // A malformed body is refused whole, whichever field is broken.
    if (!escapesWellFormed(body))
        return std::nullopt;
    qsizetype from = 0;
    while (from <= body.size()) {
        qsizetype end = body.indexOf('&', from);
        if (end < 0)
            end = body.size();
        const QByteArrayView piece = body.sliced(from, end - from);
        const qsizetype eq = piece.indexOf('=');
        const QByteArrayView rawName = eq < 0 ? piece : piece.first(eq);
        const std::optional<QByteArray> decodedName = PercentDecode(rawName, true);
        if (!decodedName)
            return std::nullopt;
        if (!piece.isEmpty() && *decodedName == name) {
            *found = true;
            return PercentDecode(eq < 0 ? QByteArrayView() : piece.sliced(eq + 1), true);
        }
        from = end + 1;
    }
    return QByteArray();
}

QString FieldValue(const FormFields& fields, const QString& name, bool* found)
{
    for (const auto& [key, value] : fields) {
        if (key == name) {
            if (found)
                *found = true;
            return value;
        }
    }
    if (found)
        *found = false;
    return QString();
}
