#include "upload_reader.h"

#include "records/line_scrambler.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"

#include <QCryptographicHash>

// SHA256_Init and friends are deprecated in OpenSSL 3 in favour of EVP, but
// kept, and unlike EVP they need no allocation.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <cstring>
#include <optional>

namespace UploadReason {

QString recordNameNotValid(const QString& storedName)
{
    return QStringLiteral("Record name not valid: ") + storedName;
}

QString unknownGameMode(const QString& mode)
{
    return QStringLiteral("Unknown game mode: ") + mode;
}

} // namespace UploadReason

namespace {

// Lines end at CR LF, at a lone LF or at a lone CR, as in the local reader.
QList<QByteArrayView> splitLines(QByteArrayView data)
{
    QList<QByteArrayView> lines;
    qsizetype pos = 0;
    const qsizetype n = data.size();
    while (pos < n) {
        qsizetype i = pos;
        while (i < n && data[i] != '\r' && data[i] != '\n')
            ++i;
        lines.append(data.sliced(pos, i - pos));
        if (i < n && data[i] == '\r' && i + 1 < n && data[i + 1] == '\n')
            pos = i + 2;
        else
            pos = i + 1;
    }
    return lines;
}

bool isRecordName(const QString& name)
{
    if (name.size() != 18 || !name.endsWith(QLatin1String(RecordFormat::Extension)))
        return false;
    for (int i = 0; i < 14; ++i) {
        if (name[i] < QLatin1Char('0') || name[i] > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The length of the line break that ends `text` (0, 1 or 2).
qsizetype trailingBreak(QByteArrayView text)
{
    if (text.endsWith("\r\n"))
        return 2;
    if (text.endsWith('\n') || text.endsWith('\r'))
        return 1;
    return 0;
}

// SHA-256 of `lines` joined by LF, by OpenSSL, which uses the processor's
// SHA instructions: several times the speed of QCryptographicHash, and every
// upload hashes every record. Its plain SHA256_* functions allocate nothing
// (the EVP interface keeps per-thread state the leak checkers report).
// Nothing if OpenSSL fails.
std::optional<QByteArray> opensslSha256(const QList<QByteArrayView>& lines)
{
    SHA256_CTX context;
    bool ok = SHA256_Init(&context) == 1;
    for (qsizetype i = 0; ok && i < lines.size(); ++i) {
        if (i > 0)
            ok = SHA256_Update(&context, "\n", 1) == 1;
        ok = ok && SHA256_Update(&context, lines[i].data(), size_t(lines[i].size())) == 1;
    }
    unsigned char digest[SHA256_DIGEST_LENGTH];
    if (!ok || SHA256_Final(digest, &context) != 1)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(digest), SHA256_DIGEST_LENGTH);
}

} // namespace

QList<QByteArrayView> SplitUpload(QByteArrayView text)
{
    static constexpr QByteArrayView marker("NEXTFILE");
    QList<QByteArrayView> records;
    qsizetype recordStart = 0;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos < n) {
        const qsizetype lineStart = pos;
        const char* begin = text.data() + pos;
        const void* lf = std::memchr(begin, '\n', size_t(n - pos));
        const void* cr = std::memchr(begin, '\r', size_t(n - pos));
        qsizetype lineEnd = n;
        if (lf)
            lineEnd = static_cast<const char*>(lf) - text.data();
        if (cr)
            lineEnd = std::min(lineEnd, qsizetype(static_cast<const char*>(cr) - text.data()));
        qsizetype next = lineEnd;
        if (next < n)
            next += (text[next] == '\r' && next + 1 < n && text[next + 1] == '\n') ? 2 : 1;
        // A separator line starts the text or follows a line break.
        if (text.sliced(lineStart, lineEnd - lineStart) == marker) {
            QByteArrayView record = text.sliced(recordStart, lineStart - recordStart);
            record.chop(trailingBreak(record));
            records.append(record);
            recordStart = next;
        }
        pos = next;
    }
    const QByteArrayView rest = text.sliced(recordStart);
    bool onlyBreaks = true;
    for (char c : rest) {
        if (c != '\r' && c != '\n') {
            onlyBreaks = false;
            break;
        }
    }
    if (!onlyBreaks)
        records.append(rest);
    return records;
}

QByteArray RecordContentKey(QByteArrayView content)
{
    QList<QByteArrayView> lines = splitLines(content);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const std::optional<QByteArray> fast = opensslSha256(lines);
    if (fast)
        return fast->toHex();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            hash.addData(QByteArrayView("\n"));
        hash.addData(lines[i]);
    }
    return hash.result().toHex();
}

UploadedRecord ReadUploadedRecord(QByteArrayView content, const QByteArray& contentKey)
{
    UploadedRecord record;
    // The reader takes a QByteArray; this one borrows the upload's bytes.
    const QByteArray bytes = QByteArray::fromRawData(content.data(), content.size());
    record.contentKey = contentKey.isEmpty() ? RecordContentKey(content) : contentKey;
    auto reject = [&record](const QString& reason) {
        record.outcome = UploadedRecord::Outcome::Rejected;
        record.reason = reason;
        return record;
    };

    const QList<QByteArrayView> lines = splitLines(content);
    const QString passPhrase =
        lines.isEmpty() ? QStringLiteral("0") : GetPassPhrase(QString::fromUtf8(lines[0]));
    if (lines.size() < 2 || passPhrase == QLatin1String("0")) {
        // The local reader words these cases: no line 2, or an unknown key-id.
        const RecordVerdict verdict = CheckRecord(bytes, QString(), GameMode::Training);
        return reject(verdict.reason);
    }
    const std::optional<QString> storedName = DecodeRecordLine(lines[1], passPhrase);
    if (!storedName)
        return reject(QLatin1String(RejectReason::UnknownReason));
    if (!isRecordName(*storedName))
        return reject(UploadReason::recordNameNotValid(*storedName));

    // The mode decides how the record is scored, so find it first.
    static const QString prefix = QStringLiteral("GAMEMODE") + QLatin1String(RecordFormat::Separator);
    std::optional<QString> mode;
    for (qsizetype i = 2; i < lines.size() && !mode; ++i) {
        const std::optional<QString> plain = DecodeRecordLine(lines[i], passPhrase);
        if (!plain)
            break;  // the reader below rejects the record
        if (plain->startsWith(prefix)) {
            const QString rest = plain->mid(prefix.size());
            const qsizetype cut = rest.indexOf(QLatin1String(RecordFormat::Separator));
            mode = cut < 0 ? rest : rest.left(cut);
        }
    }

    // A record's other faults are worded first; its mode only decides the score.
    const std::optional<GameMode> known = mode ? GameMode::fromText(*mode) : std::nullopt;
    const RecordVerdict verdict = CheckRecord(bytes, *storedName, known.value_or(GameMode::Training));
    if (verdict.outcome == RecordVerdict::Outcome::Corrupted)
        return reject(verdict.reason);
    if (!mode)
        return reject(QLatin1String(UploadReason::GameModeMissing));
    if (!known)
        return reject(UploadReason::unknownGameMode(*mode));
    if (!known->isRankedOnline())
        return reject(known->notRankedReason());

    record.gameMode = *mode;
    record.entry = verdict.entry;
    record.dateSeconds = TimestampToSeconds(record.entry.date);
    record.outcome = verdict.outcome == RecordVerdict::Outcome::Accepted
        ? UploadedRecord::Outcome::Accepted
        : UploadedRecord::Outcome::NoScore;
    return record;
}
