/*
 * Reads one record file from disk under strict limits and decides whether it counts, has no score,
 * or is Corrupted with a list-file reason. ReadRecord calls ReadRecordFile, which takes only a
 * regular file of at most MaxRecordBytes and is never led through a link, then passes the bytes to
 * CheckRecord. CheckRecord reads the plain first line to choose a pass phrase and unscrambles
 * every later line with the key stream built from it. The second line must name the file, and the
 * rest are read entry by entry by keyword. Numbers and timestamps are parsed by the local helpers,
 * and secondsOf also serves the public TimestampToSeconds.
 */
#include "records/record_reader.h"

#include "base/legacy_text.h"
#include "records/line_reader.h"
#include "records/line_scrambler.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RejectReason {

QString keyNotFound(const QString& firstLine)
{
    return QLatin1String(KeyNotFoundPrefix) + firstLine;
}

QString fileNameNotValid(const QString& fileName, const QString& storedName)
{
    return QLatin1String("Filename (") + fileName + QLatin1String(") not valid: ") + storedName;
}

} // namespace RejectReason

QString ScoreEntry::shownName() const
{
    return finished ? playerName : playerName + QLatin1String(UnfinishedMark);
}

namespace {

using Piece = std::string_view;

// The piece's bytes are decoded as legacy text, the same way as the stored file name.
QString toText(Piece piece)
{
    return decodeLegacyText(QByteArrayView(piece.data(), qsizetype(piece.size())));
}

// Whole numbers are tried first so they convert exactly. Anything else goes through the C locale
// with group separators refused, so "1,000" fails while "12.5" gives 12.5. A value that parses but
// is not finite is refused.
std::optional<double> parseNumber(QStringView text)
{
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok)
        return double(whole);
    // Built once, on the first call, and shared by every later call.
    static const QLocale c = [] {
        QLocale l = QLocale::c();
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        return l;
    }();
    const double value = c.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The digit limit keeps value*10 within qint64. For "-42", i is 1 and the loop gives 42, returned
// as -42. A non-digit sets the -1 sentinel, which digits alone can never reach, and that text
// falls to the locale parse. So do "" and "-", which skip the loop.
std::optional<double> parseNumber(Piece text)
{
    // The usual case: an optional minus and up to 18 digits.
    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() > i && text.size() - i <= 18) {
        qint64 value = 0;
        for (size_t k = i; k < text.size(); ++k) {
            if (text[k] < '0' || text[k] > '9') {
                value = -1;
                break;
            }
            value = value * 10 + (text[k] - '0');
        }
        if (value >= 0)
            return double(i ? -value : value);
    }
    return parseNumber(QStringView(toText(text)));
}

// Rounds half to even into the 32-bit range, or nothing on overflow.
std::optional<int> toWhole32(double value)
{
    // Written as a negated test so that a NaN also gives nothing. With the default rounding, 2.5
    // becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= double(std::numeric_limits<int>::min())
          && rounded <= double(std::numeric_limits<int>::max())))
        return std::nullopt;
    return int(rounded);
}

} // namespace

namespace {

inline char32_t codeOf(QChar c) { return c.unicode(); }
inline char32_t codeOf(char c) { return uchar(c); }

// dd-MM-yyyy HH:mm:ss over 16-bit or 8-bit characters.
template <typename Text>
std::optional<qint64> secondsOf(const Text& text)
{
    // Both character types become code points, and bytes go through uchar so those above 127 are
    // not negative.
    auto at = [&text](qsizetype i) { return codeOf(text[i]); };
    // For "07-03-2009 14:05:09" this gives day 7, month 3, year 2009, with separators at fixed
    // places.
    if (qsizetype(text.size()) != 19 || at(2) != U'-' || at(5) != U'-' || at(10) != U' '
        || at(13) != U':' || at(16) != U':')
        return std::nullopt;
    // Returns -1 on any non-digit, which the check below turns into nothing.
    auto number = [&at](qsizetype pos, qsizetype length) -> int {
        int value = 0;
        for (qsizetype i = pos; i < pos + length; ++i) {
            const char32_t c = at(i);
            if (c < U'0' || c > U'9')
                return -1;
            value = value * 10 + int(c - U'0');
        }
        return value;
    };
    const int day = number(0, 2), month = number(3, 2), year = number(6, 4);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (day < 0 || month < 0 || year < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    // QDate and QTime refuse impossible values such as 31-02 or 25:00:00. Reading the result as
    // UTC means no zone offset is added.
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
}

} // namespace

std::optional<qint64> TimestampToSeconds(QStringView text)
{
    return secondsOf(text);
}

std::optional<qint64> TimestampToSeconds(QByteArrayView text)
{
    return secondsOf(text);
}

// The order of checks is fixed. Line one is plain UTF-8 and picks the pass phrase, with "0"
// meaning none was found. Line two must unscramble to exactly fileName. Only then are the entries
// read, and the first failure returns at once.
RecordVerdict CheckRecord(const QByteArray& content, const QString& fileName, GameMode gameMode)
{
    RecordVerdict verdict;
    // Marks the shared verdict Corrupted and returns a copy of it.
    auto reject = [&verdict](const QString& reason) {
        verdict.outcome = RecordVerdict::Outcome::Corrupted;
        verdict.reason = reason;
        return verdict;
    };
    const QString unknown = QLatin1String(RejectReason::UnknownReason);

    LineReader lines(content);
    if (lines.atEnd())
        return reject(QLatin1String(RejectReason::InputPastEndOfFile));
    const QString firstLine = QString::fromUtf8(lines.next());
    const QString passPhrase = GetPassPhrase(firstLine);
    if (passPhrase == QLatin1String("0"))
        return reject(RejectReason::keyNotFound(firstLine));
    const QByteArray keyStream = LineKeyStream(passPhrase);

    if (lines.atEnd())
        return reject(QLatin1String(RejectReason::InputPastEndOfFile));
    QByteArray plain;
    // One buffer is reused for every decoded line.
    plain.reserve(256);
    if (!DecodeLineBytes(lines.next(), keyStream, plain))
        return reject(unknown);
    const QString storedName = decodeLegacyText(plain);
    if (storedName != fileName)
        return reject(RejectReason::fileNameNotValid(fileName, storedName));

    QString playerName;
    QString date;
    bool nameSeen = false, dateSeen = false, totalSeen = false;
    int pointsTotal = 0;
    int entryCount = 0;
    // Starting at the epoch lets any post-1970 first entry pass. A stamp before 1970 gives
    // negative seconds and is refused as "Timestamp corrupted!".
    qint64 previousTime = 0;  // 01-01-1970 00:00:00
    int previousPoints = 0;

    LinePieces pieces;
    while (!lines.atEnd()) {
        if (!DecodeLineBytes(lines.next(), keyStream, plain))
            return reject(unknown);
        SplitLinePieces(std::string_view(plain.constData(), size_t(plain.size())), pieces);
        const Piece keyword = pieces.front();
        if (keyword == "ADDSCORE") {
            // Piece 1 holds the timestamp and piece 4 the points.
            if (pieces.size() < 5)
                return reject(unknown);
            const std::optional<double> points = parseNumber(pieces[4]);
            if (!points)
                return reject(unknown);
            // The sum is taken in double and range-checked, so an int overflow is refused instead
            // of wrapping. For example, 2147483600 plus 100 is out of range and gives "Unknown
            // reason".
            const std::optional<int> total = toWhole32(double(pointsTotal) + *points);
            if (!total || entryCount == std::numeric_limits<int>::max())
                return reject(unknown);
            pointsTotal = *total;
            ++entryCount;
            const std::optional<qint64> when = secondsOf(pieces[1]);
            if (!when)
                return reject(unknown);
            // Stamps may repeat but never go backwards.
            if (*when < previousTime)
                return reject(QLatin1String(RejectReason::TimestampCorrupted));
            // The same second with the same positive points as the previous entry is a duplicate.
            // Two 0-point entries in one second pass.
            if (*when == previousTime && *points == double(previousPoints) && *points > 0)
                return reject(QLatin1String(RejectReason::DoubleLine));
            const std::optional<int> wholePoints = toWhole32(*points);
            if (!wholePoints)
                return reject(unknown);
            previousPoints = *wholePoints;
            previousTime = *when;
        } else if (keyword == "USERNAME") {
            if (pieces.size() < 2)
                return reject(unknown);
            // A later USERNAME replaces an earlier one.
            playerName = toText(pieces[1]);
            nameSeen = true;
        } else if (keyword == "TIMESTAMP") {
            if (pieces.size() < 2)
                return reject(unknown);
            // A second TIMESTAMP entry never comes from the writer; the first counts.
            if (!dateSeen)
                date = toText(pieces[1]);
            dateSeen = true;
        } else if (keyword == "TOTALSCORE") {
            // The total's value is not read here; only its presence marks the game finished.
            totalSeen = true;
        }
    }

    // Checked after every line, so a bad line reports its own reason first.
    if (!nameSeen || !dateSeen)
        return reject(QLatin1String(RejectReason::DataMissing));

    verdict.entry.fileName = fileName;
    verdict.entry.playerName = playerName;
    verdict.entry.date = date;
    verdict.entry.finished = totalSeen;
    // Three 0-point ADDSCORE entries give 3 in a mode that counts answers, but 0 (NoScore) in a
    // points mode. A negative total is also NoScore.
    verdict.entry.score = gameMode.scoresAnswerCount() ? entryCount : pointsTotal;
    verdict.outcome = verdict.entry.score < 1 ? RecordVerdict::Outcome::NoScore
                                              : RecordVerdict::Outcome::Accepted;
    return verdict;
}

namespace {

#ifdef Q_OS_UNIX

// What lies at `path` when it could not be opened as a record.
RecordFile::Status statusOfUnopened(const QByteArray& path)
{
    // lstat does not follow links, so a link that O_NOFOLLOW refused is reported NotRegular. A
    // missing file makes lstat fail and stays Unreadable.
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return RecordFile::Status::NotRegular;
    return RecordFile::Status::Unreadable;
}

RecordFile readOpened(int fd)
{
    // Left Unreadable, so an fstat or read failure returns that status.
    RecordFile file;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return file;
    if (!S_ISREG(st.st_mode)) {
        file.status = RecordFile::Status::NotRegular;
        return file;
    }
    if (st.st_size > MaxRecordBytes) {
        file.status = RecordFile::Status::TooLarge;
        return file;
    }
    // One byte past the limit tells a file that grew since fstat.
    QByteArray content(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        // Example: st_size 1000 gives a buffer of 1001. If the file has grown to 1500, the buffer
        // fills, doubles to 2002, the rest is read and EOF ends the loop. A buffer full at
        // MaxRecordBytes+1 means the file is too large.
        if (filled == content.size()) {
            if (content.size() > MaxRecordBytes) {
                file.status = RecordFile::Status::TooLarge;
                return file;
            }
            content.resize(std::min<qsizetype>(content.size() * 2, MaxRecordBytes + 1));
        }
        const ssize_t got = ::read(fd, content.data() + filled, size_t(content.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return file;
        if (got == 0)
            break;
        filled += got;
    }
    // Keeps only the bytes read, since the file may also have shrunk.
    content.truncate(filled);
    file.content = std::move(content);
    file.status = RecordFile::Status::Read;
    return file;
}

#endif

} // namespace

RecordFile ReadRecordFile(const QString& path)
{
#ifdef Q_OS_UNIX
    // Converts the path into the platform's file-name encoding for open().
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW: a link is refused, not followed. O_NONBLOCK: opening a pipe
    // does not wait for a writer (fstat then turns it away).
    int fd = -1;
    do {
        fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        RecordFile file;
        file.status = statusOfUnopened(native);
        return file;
    }
    // This function owns the descriptor, so it is closed whatever readOpened returned.
    RecordFile file = readOpened(fd);
    ::close(fd);
    return file;
#else
    RecordFile file;
    const QFileInfo info(path);
    // A symlink, or anything existing that is not a file, is refused before opening.
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        file.status = RecordFile::Status::NotRegular;
        return file;
    }
    QFile handle(path);
    if (!handle.open(QIODevice::ReadOnly))
        return file;
    if (handle.size() > MaxRecordBytes) {
        file.status = RecordFile::Status::TooLarge;
        return file;
    }
    // Reading one byte past the limit catches a file that grew after size() was checked.
    QByteArray content = handle.read(MaxRecordBytes + 1);
    if (handle.error() != QFileDevice::NoError)
        return file;
    if (content.size() > MaxRecordBytes) {
        file.status = RecordFile::Status::TooLarge;
        return file;
    }
    file.content = std::move(content);
    file.status = RecordFile::Status::Read;
    return file;
#endif
}

// Read gives an empty text. Unreadable falls through to "Unknown reason".
QString RecordFileReason(RecordFile::Status status)
{
    switch (status) {
    case RecordFile::Status::Read:
        return {};
    case RecordFile::Status::NotRegular:
        return QLatin1String(RejectReason::NotARegularFile);
    case RecordFile::Status::TooLarge:
        return QLatin1String(RejectReason::RecordTooLarge);
    case RecordFile::Status::Unreadable:
        break;
    }
    return QLatin1String(RejectReason::UnknownReason);
}

RecordVerdict ReadRecord(const QString& folder, const QString& fileName, GameMode gameMode)
{
    const RecordFile file = ReadRecordFile(folder + QLatin1Char('/') + fileName);
    if (!file.read()) {
        RecordVerdict verdict;
        verdict.outcome = RecordVerdict::Outcome::Corrupted;
        verdict.reason = RecordFileReason(file.status);
        // Only Unreadable sets readFailed. A non-regular or oversized file is Corrupted but does
        // not count as a failed read.
        verdict.readFailed = file.status == RecordFile::Status::Unreadable;
        return verdict;
    }
    return CheckRecord(file.content, fileName, gameMode);
}
