#include "upload_reader.h"

#include "upload_rules.h"

#include "records/line_reader.h"
#include "records/line_scrambler.h"
#include "records/record_plausibility.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"

#include <QCryptographicHash>

// SHA256_Init and friends are deprecated in OpenSSL 3 in favour of EVP, but
// kept, and unlike EVP they need no allocation.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <algorithm>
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

// Feeds `content`'s lines joined by LF to `add`, line endings and trailing
// empty lines left out; false as soon as `add` fails.
template <typename Add>
bool addJoinedLines(QByteArrayView content, Add add)
{
    LineReader lines(content);
    qsizetype emptyLines = 0;  // held back until a line with text follows
    bool first = true;
    while (!lines.atEnd()) {
        const QByteArrayView line = lines.next();
        if (line.isEmpty()) {
            ++emptyLines;
            continue;
        }
        for (; emptyLines > 0; --emptyLines) {
            if (!(first || add(QByteArrayView("\n"))))
                return false;
            first = false;
        }
        if (!(first || add(QByteArrayView("\n"))) || !add(line))
            return false;
        first = false;
    }
    return true;
}

// SHA-256 of a record's joined lines, by OpenSSL, which uses the processor's
// SHA instructions: several times the speed of QCryptographicHash, and every
// upload hashes every record. Its plain SHA256_* functions allocate nothing
// (the EVP interface keeps per-thread state the leak checkers report).
// Nothing if OpenSSL fails.
std::optional<QByteArray> opensslSha256(QByteArrayView content)
{
    SHA256_CTX context;
    if (SHA256_Init(&context) != 1)
        return std::nullopt;
    const bool ok = addJoinedLines(content, [&context](QByteArrayView bytes) {
        return SHA256_Update(&context, bytes.data(), size_t(bytes.size())) == 1;
    });
    unsigned char digest[SHA256_DIGEST_LENGTH];
    if (!ok || SHA256_Final(digest, &context) != 1)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(digest), SHA256_DIGEST_LENGTH);
}

// The server's own rules for what a record holds, on its plain lines from
// the third on: the player name (the last USERNAME entry, as its bytes), the
// time stamp (the first TIMESTAMP entry, as the reader took it) and the
// length of every line. The reason of the first rule broken, or nothing.
std::optional<QString> fieldProblem(QByteArrayView content, const QString& passPhrase, const QString& timestamp)
{
    static constexpr QByteArrayView userName("USERNAME --- ");
    const QByteArray keyStream = LineKeyStream(passPhrase);
    LineReader lines(content);
    QByteArray plain;
    QByteArray name;
    qsizetype longLine = 0;  // the first line too long (1-based), or 0
    for (qsizetype number = 1; !lines.atEnd(); ++number) {
        const QByteArrayView line = lines.next();
        // The key-id and record-name lines are checked already; a line that
        // does not decode is the record reader's to refuse.
        if (number <= 2 || !DecodeLineBytes(line, keyStream, plain))
            continue;
        if (longLine == 0 && plain.size() > UploadRules::MaxLineBytes)
            longLine = number;
        if (QByteArrayView(plain).startsWith(userName)) {
            // The reader's name: up to the next separator.
            const QByteArrayView rest = QByteArrayView(plain).sliced(userName.size());
            const qsizetype cut = rest.indexOf(QByteArrayView(RecordFormat::Separator));
            name = (cut < 0 ? rest : rest.first(cut)).toByteArray();
        }
    }
    if (std::optional<QString> problem = UploadRules::playerNameProblem(QByteArrayView(name)))
        return problem;
    if (std::optional<QString> problem = UploadRules::timestampProblem(timestamp))
        return problem;
    if (longLine > 0)
        return UploadRules::lineTooLong(longLine);
    return std::nullopt;
}

} // namespace

QList<QByteArrayView> SplitUpload(QByteArrayView text)
{
    static constexpr QByteArrayView marker("NEXTFILE");
    QList<QByteArrayView> records;
    qsizetype recordStart = 0;
    LineReader lines(text);
    while (!lines.atEnd()) {
        const qsizetype lineStart = lines.position();
        // A separator line starts the text or follows a line break.
        if (lines.next() == marker) {
            QByteArrayView record = text.sliced(recordStart, lineStart - recordStart);
            record.chop(trailingBreak(record));
            records.append(record);
            recordStart = lines.position();
        }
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
    const std::optional<QByteArray> fast = opensslSha256(content);
    if (fast)
        return fast->toHex();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    addJoinedLines(content, [&hash](QByteArrayView bytes) {
        hash.addData(bytes);
        return true;
    });
    return hash.result().toHex();
}

UploadedRecord ReadUploadedRecord(QByteArrayView content, const QByteArray& contentKey, qint64 now)
{
    UploadedRecord record;
    // The reader takes a QByteArray; this one borrows the upload's bytes.
    const QByteArray bytes = QByteArray::fromRawData(content.data(), content.size());
    record.contentKey = contentKey.isEmpty() ? RecordContentKey(content) : contentKey;
    auto reject = [&record](const QString& reason, const char* kind = UploadReason::FormatKind) {
        record.outcome = UploadedRecord::Outcome::Rejected;
        record.reason = reason;
        record.rejectKind = kind;
        return record;
    };

    LineReader lines(content);
    const QString passPhrase = lines.atEnd() ? QStringLiteral("0") : GetPassPhrase(QString::fromUtf8(lines.next()));
    if (lines.atEnd() || passPhrase == QLatin1String("0")) {
        // The local reader words these cases: no line 2, or an unknown key-id.
        const RecordVerdict verdict = CheckRecord(bytes, QString(), GameMode::Training);
        return reject(verdict.reason);
    }
    const std::optional<QString> storedName = DecodeRecordLine(lines.next(), passPhrase);
    if (!storedName)
        return reject(QLatin1String(RejectReason::UnknownReason));
    if (!isRecordName(*storedName))
        return reject(UploadReason::recordNameNotValid(*storedName), UploadReason::FieldKind);

    // The mode decides how the record is scored, so find it first.
    static const QString prefix = QStringLiteral("GAMEMODE") + QLatin1String(RecordFormat::Separator);
    // A line too short to hold the prefix is not decoded at all (one that
    // does not decode makes the reader below reject the record anyway).
    const qsizetype shortest = 4 * prefix.size();
    std::optional<QString> mode;
    while (!lines.atEnd() && !mode) {
        const QByteArrayView line = lines.next();
        if (line.size() < shortest)
            continue;
        const std::optional<QString> plain = DecodeRecordLine(line, passPhrase);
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
        return reject(QLatin1String(UploadReason::GameModeMissing), UploadReason::GameModeKind);
    if (!known)
        return reject(UploadReason::unknownGameMode(*mode), UploadReason::GameModeKind);
    if (!known->isRankedOnline())
        return reject(known->notRankedReason(), UploadReason::GameModeKind);
    if (std::optional<QString> problem = fieldProblem(content, passPhrase, verdict.entry.date))
        return reject(*problem, UploadReason::FieldKind);
    // A record without a score is only counted; one with a score must be a
    // game the game could have written as it was played.
    if (verdict.outcome == RecordVerdict::Outcome::Accepted) {
        if (std::optional<PlausibilityProblem> problem = CheckPlausibility(content, *mode, now))
            return reject(problem->reason, PlausibilityKindName(problem->kind));
    }

    record.gameMode = *mode;
    record.entry = verdict.entry;
    record.dateSeconds = TimestampToSeconds(record.entry.date);
    record.outcome = verdict.outcome == RecordVerdict::Outcome::Accepted
        ? UploadedRecord::Outcome::Accepted
        : UploadedRecord::Outcome::NoScore;
    return record;
}
