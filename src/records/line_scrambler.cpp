#include "records/line_scrambler.h"

#include "base/legacy_text.h"
#include "records/md5.h"
#include "records/pass_phrases.h"

#include <array>

namespace {

// XOR each byte with the key stream, which repeats every 32 characters and
// restarts at its first character for every line.
QByteArray applyKeyStream(QByteArray bytes, const QByteArray& stream)
{
    for (qsizetype j = 0; j < bytes.size(); ++j)
        bytes[j] = static_cast<char>(bytes.at(j) ^ stream.at(j % stream.size()));
    return bytes;
}

struct PhraseKey
{
    QString phrase;
    QByteArray stream;
};

// The record format's pass phrases and their key streams, built on first use.
const std::array<PhraseKey, PassPhraseCount>& knownKeys()
{
    static const std::array<PhraseKey, PassPhraseCount> table = [] {
        std::array<PhraseKey, PassPhraseCount> t;
        for (int n = 0; n < PassPhraseCount; ++n) {
            t[n].phrase = PassPhrase(n);
            t[n].stream = MD5(t[n].phrase).toLatin1();
        }
        return t;
    }();
    return table;
}

// Value of a hexadecimal digit (either case), or -1.
constexpr std::array<qint8, 256> HexValues = [] {
    std::array<qint8, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = -1;
    for (int c = '0'; c <= '9'; ++c)
        table[c] = qint8(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        table[c] = qint8(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c)
        table[c] = qint8(c - 'A' + 10);
    return table;
}();

inline int hexValue(char c)
{
    return HexValues[uchar(c)];
}

} // namespace

QString ScrambleLine(const QString& text, const QString& passPhrase)
{
    const QByteArray hex = text.toUtf8().toHex();
    return QString::fromLatin1(applyKeyStream(hex, LineKeyStream(passPhrase)).toHex());
}

QString UnscrambleLine(const QString& scrambled, const QString& passPhrase)
{
    const QByteArray stream = LineKeyStream(passPhrase);
    const QByteArray stored = scrambled.toLatin1();
    QByteArray plain;
    if (DecodeLineBytes(stored, stream, plain))
        return decodeLegacyText(plain);
    const QByteArray hex = applyKeyStream(QByteArray::fromHex(stored), stream);
    return QString::fromUtf8(QByteArray::fromHex(hex));
}

QByteArray LineKeyStream(const QString& passPhrase)
{
    for (const PhraseKey& known : knownKeys()) {
        if (known.phrase == passPhrase)
            return known.stream;
    }
    return MD5(passPhrase).toLatin1();
}

bool DecodeLineBytes(QByteArrayView scrambled, const QByteArray& keyStream, QByteArray& plain)
{
    // Four stored digits per plain byte: two for each of the two inner digits.
    if (scrambled.size() % 4 != 0 || keyStream.size() != 32)
        return false;
    const char* in = scrambled.data();
    const char* key = keyStream.constData();
    const qsizetype length = scrambled.size() / 4;
    plain.resize(length);
    char* out = plain.data();
    for (qsizetype i = 0; i < length; ++i) {
        // Stored digits 4i..4i+3 give inner digits 2i and 2i+1, each XORed
        // with the key stream, which repeats every 32 inner digits.
        const qsizetype j = 2 * i;
        const int h0 = hexValue(in[4 * i]), l0 = hexValue(in[4 * i + 1]);
        const int h1 = hexValue(in[4 * i + 2]), l1 = hexValue(in[4 * i + 3]);
        if ((h0 | l0 | h1 | l1) < 0)
            return false;
        const int high = hexValue(char(((h0 << 4) | l0) ^ key[j & 31]));
        const int low = hexValue(char(((h1 << 4) | l1) ^ key[(j + 1) & 31]));
        if ((high | low) < 0)
            return false;
        out[i] = char((high << 4) | low);
    }
    return true;
}

std::optional<QString> DecodeRecordLine(QByteArrayView scrambled, const QString& passPhrase)
{
    QByteArray plain;
    if (!DecodeLineBytes(scrambled, LineKeyStream(passPhrase), plain))
        return std::nullopt;
    return decodeLegacyText(plain);
}
