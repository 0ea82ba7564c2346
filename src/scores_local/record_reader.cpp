#include "scores_local/record_reader.h"

#include "records/md5.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

#include <array>
#include <cmath>
#include <limits>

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

struct PhraseDigest
{
    QString phrase;
    QByteArray digest;  // 32 lower-case hex digits, the key stream
};

// The eleven pass phrases and their digests, built on first use.
const std::array<PhraseDigest, PassPhraseCount>& knownDigests()
{
    static const std::array<PhraseDigest, PassPhraseCount> table = [] {
        std::array<PhraseDigest, PassPhraseCount> t;
        for (int n = 0; n < PassPhraseCount; ++n) {
            t[n].phrase = PassPhrase(n);
            t[n].digest = MD5(t[n].phrase).toLatin1();
        }
        return t;
    }();
    return table;
}

QByteArray digestFor(const QString& passPhrase)
{
    for (const PhraseDigest& known : knownDigests()) {
        if (known.phrase == passPhrase)
            return known.digest;
    }
    return MD5(passPhrase).toLatin1();
}

inline int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<QString> decodeWithDigest(QByteArrayView scrambled, const QByteArray& digest)
{
    // Four stored digits per plain byte: two for each of the two inner digits.
    if (scrambled.size() % 4 != 0 || digest.isEmpty())
        return std::nullopt;
    const qsizetype innerLength = scrambled.size() / 2;
    QByteArray bytes(innerLength / 2, Qt::Uninitialized);
    int innerDigits[2];
    for (qsizetype j = 0; j < innerLength; ++j) {
        const int high = hexValue(scrambled[2 * j]);
        const int low = hexValue(scrambled[2 * j + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        const char inner = char(((high << 4) | low) ^ digest[j % digest.size()]);
        innerDigits[j % 2] = hexValue(inner);
        if (innerDigits[j % 2] < 0)
            return std::nullopt;
        if (j % 2 == 1)
            bytes[j / 2] = char((innerDigits[0] << 4) | innerDigits[1]);
    }
    return QString::fromUtf8(bytes);
}

// Lines end at CR LF, at a lone LF or at a lone CR.
class LineCursor
{
public:
    explicit LineCursor(QByteArrayView data) : m_data(data) {}

    bool atEnd() const { return m_pos >= m_data.size(); }

    QByteArrayView next()
    {
        const qsizetype start = m_pos;
        qsizetype i = start;
        while (i < m_data.size() && m_data[i] != '\r' && m_data[i] != '\n')
            ++i;
        const QByteArrayView line = m_data.sliced(start, i - start);
        if (i < m_data.size()) {
            if (m_data[i] == '\r' && i + 1 < m_data.size() && m_data[i + 1] == '\n')
                i += 2;
            else
                i += 1;
        }
        m_pos = i;
        return line;
    }

private:
    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

std::optional<double> parseNumber(QStringView text)
{
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok)
        return double(whole);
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

// Rounds half to even into the 32-bit range, or nothing on overflow.
std::optional<int> toWhole32(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= double(std::numeric_limits<int>::min())
          && rounded <= double(std::numeric_limits<int>::max())))
        return std::nullopt;
    return int(rounded);
}

} // namespace

std::optional<QString> DecodeRecordLine(QByteArrayView scrambled, const QString& passPhrase)
{
    return decodeWithDigest(scrambled, digestFor(passPhrase));
}

std::optional<qint64> TimestampToSeconds(QStringView text)
{
    // dd-MM-yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != u'-' || text[5] != u'-' || text[10] != u' '
        || text[13] != u':' || text[16] != u':')
        return std::nullopt;
    auto number = [text](qsizetype pos, qsizetype length) -> int {
        int value = 0;
        for (qsizetype i = pos; i < pos + length; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const int day = number(0, 2), month = number(3, 2), year = number(6, 4);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (day < 0 || month < 0 || year < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
}

RecordVerdict CheckRecord(const QByteArray& content, const QString& fileName,
                          const QString& gameMode)
{
    RecordVerdict verdict;
    auto reject = [&verdict](const QString& reason) {
        verdict.outcome = RecordVerdict::Outcome::Corrupted;
        verdict.reason = reason;
        return verdict;
    };
    const QString unknown = QLatin1String(RejectReason::UnknownReason);

    LineCursor lines(content);
    if (lines.atEnd())
        return reject(QLatin1String(RejectReason::InputPastEndOfFile));
    const QString firstLine = QString::fromUtf8(lines.next());
    if (KeyIds().size() != PassPhraseCount)
        InitKeyIds();
    const QString passPhrase = GetPassPhrase(firstLine);
    if (passPhrase == QLatin1String("0"))
        return reject(RejectReason::keyNotFound(firstLine));
    const QByteArray digest = digestFor(passPhrase);

    if (lines.atEnd())
        return reject(QLatin1String(RejectReason::InputPastEndOfFile));
    const std::optional<QString> storedName = decodeWithDigest(lines.next(), digest);
    if (!storedName)
        return reject(unknown);
    if (*storedName != fileName)
        return reject(RejectReason::fileNameNotValid(fileName, *storedName));

    QString playerName;
    QString date;
    bool nameSeen = false, dateSeen = false, totalSeen = false;
    int pointsTotal = 0;
    int entryCount = 0;
    qint64 previousTime = 0;  // 01-01-1970 00:00:00
    int previousPoints = 0;

    const QString separator = QLatin1String(RecordFormat::Separator);
    while (!lines.atEnd()) {
        const std::optional<QString> plain = decodeWithDigest(lines.next(), digest);
        if (!plain)
            return reject(unknown);
        const QList<QStringView> pieces = QStringView(*plain).split(separator);
        const QStringView keyword = pieces.first();
        if (keyword == u"ADDSCORE") {
            if (pieces.size() < 5)
                return reject(unknown);
            const std::optional<double> points = parseNumber(pieces[4]);
            if (!points)
                return reject(unknown);
            const std::optional<int> total = toWhole32(double(pointsTotal) + *points);
            if (!total || entryCount == std::numeric_limits<int>::max())
                return reject(unknown);
            pointsTotal = *total;
            ++entryCount;
            const std::optional<qint64> when = TimestampToSeconds(pieces[1]);
            if (!when)
                return reject(unknown);
            if (*when < previousTime)
                return reject(QLatin1String(RejectReason::TimestampCorrupted));
            if (*when == previousTime && *points == double(previousPoints) && *points > 0)
                return reject(QLatin1String(RejectReason::DoubleLine));
            const std::optional<int> wholePoints = toWhole32(*points);
            if (!wholePoints)
                return reject(unknown);
            previousPoints = *wholePoints;
            previousTime = *when;
        } else if (keyword == u"USERNAME") {
            if (pieces.size() < 2)
                return reject(unknown);
            playerName = pieces[1].toString();
            nameSeen = true;
        } else if (keyword == u"TIMESTAMP") {
            if (pieces.size() < 2)
                return reject(unknown);
            // A second TIMESTAMP entry never comes from the writer; the first counts.
            if (!dateSeen)
                date = pieces[1].toString();
            dateSeen = true;
        } else if (keyword == u"TOTALSCORE") {
            totalSeen = true;
        }
    }

    if (!nameSeen || !dateSeen)
        return reject(QLatin1String(RejectReason::DataMissing));

    const bool knockout = gameMode == QLatin1String(KnockoutMode);
    verdict.entry.fileName = fileName;
    verdict.entry.playerName = playerName;
    verdict.entry.date = date;
    verdict.entry.finished = totalSeen;
    verdict.entry.score = knockout ? entryCount : pointsTotal;
    verdict.outcome = verdict.entry.score < 1 ? RecordVerdict::Outcome::NoScore
                                              : RecordVerdict::Outcome::Accepted;
    return verdict;
}

RecordVerdict ReadRecord(const QString& folder, const QString& fileName, const QString& gameMode)
{
    QFile file(folder + QLatin1Char('/') + fileName);
    QByteArray content;
    bool readable = file.open(QIODevice::ReadOnly);
    if (readable) {
        content = file.readAll();
        readable = file.error() == QFileDevice::NoError;
    }
    if (!readable) {
        RecordVerdict verdict;
        verdict.outcome = RecordVerdict::Outcome::Corrupted;
        verdict.reason = QLatin1String(RejectReason::UnknownReason);
        verdict.readFailed = true;
        return verdict;
    }
    return CheckRecord(content, fileName, gameMode);
}
