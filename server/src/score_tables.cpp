#include "score_tables.h"

#include <libdeflate.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <new>
#include <stdexcept>

bool ComesBeforeByDate(const StoredScore& a, const StoredScore& b)
{
    if (a.dateSeconds.has_value() != b.dateSeconds.has_value())
        return a.dateSeconds.has_value();
    if (a.dateSeconds && *a.dateSeconds != *b.dateSeconds)
        return *a.dateSeconds < *b.dateSeconds;
    return a.id < b.id;
}

bool RanksBefore(const StoredScore& a, const StoredScore& b)
{
    if (a.entry.score != b.entry.score)
        return a.entry.score > b.entry.score;
    return ComesBeforeByDate(a, b);
}

QString ReplyField(const QString& text)
{
    QString field = text;
    for (QChar& c : field) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    while (field.contains(QLatin1String("---")))
        field.replace(QLatin1String("---"), QLatin1String("--"));
    return field;
}

namespace {

constexpr char Loaded[] = "LOADED\n";
constexpr char Separator[] = " --- ";

constexpr size_t TimestampLength = 19;  // dd-MM-yyyy HH:mm:ss

size_t decimalDigits(qint64 value)
{
    size_t digits = value < 0 ? 2 : 1;
    for (qint64 rest = value < 0 ? -(value / 10) : value / 10; rest != 0; rest /= 10)
        ++digits;
    return digits;
}

void appendNumber(std::string& out, qint64 value)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value)).ptr;
    out.append(buffer, size_t(end - buffer));
}

void appendText(std::string& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    out.append(utf8.constData(), size_t(utf8.size()));
}

} // namespace

std::string GzipCompress(const std::string& data)
{
    // One compressor per thread, kept: making one costs more than compressing a small table.
    thread_local const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)>
        compressor(libdeflate_alloc_compressor(1), &libdeflate_free_compressor);
    if (!compressor)
        throw std::bad_alloc();
    std::string out(libdeflate_gzip_compress_bound(compressor.get(), data.size()), '\0');
    const size_t written =
        libdeflate_gzip_compress(compressor.get(), data.data(), data.size(), out.data(), out.size());
    if (written == 0)
        throw std::runtime_error("gzip compression failed");
    // Kept as long as the table: without the room the bound asked for.
    out.resize(written);
    out.shrink_to_fit();
    return out;
}

namespace {

void appendTwoDigits(char* at, int value)
{
    at[0] = char('0' + value / 10);
    at[1] = char('0' + value % 10);
}

// Days since 01-01-1970 as year, month and day of the proleptic Gregorian
// calendar (H. Hinnant's civil_from_days).
void civilFromDays(qint64 days, qint64* year, int* month, int* day)
{
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 monthIndex = (5 * dayOfYear + 2) / 153;
    *day = int(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    *month = int(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    *year = yearOfEra + era * 400 + (*month <= 2 ? 1 : 0);
}

} // namespace

void AppendTimestamp(std::string& out, qint64 seconds)
{
    constexpr qint64 Day = 86400;
    const qint64 days = (seconds >= 0 ? seconds : seconds - (Day - 1)) / Day;
    const qint64 inDay = seconds - days * Day;
    qint64 year = 0;
    int month = 0, day = 0;
    civilFromDays(days, &year, &month, &day);
    char text[19] = {0, 0, '-', 0, 0, '-', 0, 0, 0, 0, ' ', 0, 0, ':', 0, 0, ':', 0, 0};
    appendTwoDigits(text, day);
    appendTwoDigits(text + 3, month);
    appendTwoDigits(text + 6, int(year / 100 % 100));
    appendTwoDigits(text + 8, int(year % 100));
    appendTwoDigits(text + 11, int(inDay / 3600));
    appendTwoDigits(text + 14, int(inDay / 60 % 60));
    appendTwoDigits(text + 17, int(inDay % 60));
    out.append(text, sizeof text);
}

namespace {

bool rowBefore(const RankedScores::Row& a, const RankedScores::Row& b)
{
    if (a.points != b.points)
        return a.points > b.points;
    if (a.date != b.date)
        return a.date < b.date;  // NoDate is the largest
    return a.id < b.id;
}

} // namespace

RankedScores::Row RankedScores::makeRow(const StoredScore& score)
{
    const QString& name = score.entry.playerName;
    auto player = m_players.index.constFind(name);
    if (player == m_players.index.constEnd()) {
        player = m_players.index.insert(name, int(m_players.names.size()));
        m_players.names.append(name);
        m_players.replyFields.append(ReplyField(name).toUtf8());
    }
    Row row;
    row.id = score.id;
    row.points = score.entry.score;
    row.playerAndFinished = (quint32(*player) << 1) | (score.entry.finished ? 1u : 0u);
    // The date's text is made again from its seconds; one that is not a
    // real date keeps its text aside.
    const std::optional<qint64> seconds = TimestampToSeconds(score.entry.date);
    row.date = seconds ? *seconds : NoDate;
    if (!seconds)
        m_otherDates.insert(score.id, score.entry.date);
    return row;
}

void RankedScores::append(const StoredScore& score)
{
    m_arrived.push_back(makeRow(score));
}

void RankedScores::rank()
{
    if (m_arrived.empty())
        return;
    std::sort(m_arrived.begin(), m_arrived.end(), rowBefore);
    // Merged into a new vector: the old one may be a published table's.
    auto merged = std::make_shared<std::vector<Row>>();
    const size_t before = m_rows ? m_rows->size() : 0;
    merged->reserve(before + m_arrived.size());
    if (m_rows)
        std::merge(m_rows->begin(), m_rows->end(), m_arrived.begin(), m_arrived.end(), std::back_inserter(*merged),
                   rowBefore);
    else
        merged->assign(m_arrived.begin(), m_arrived.end());
    m_rows = std::move(merged);
    m_arrived.clear();
    m_arrived.shrink_to_fit();
}

void RankedScores::add(const QList<StoredScore>& scores)
{
    m_arrived.reserve(m_arrived.size() + size_t(scores.size()));
    for (const StoredScore& score : scores)
        m_arrived.push_back(makeRow(score));
    rank();
}

std::shared_ptr<const TableSnapshot> RankedScores::snapshot(const QString& gameMode) const
{
    auto table = std::make_shared<TableSnapshot>();
    table->gameMode = gameMode;
    table->players = m_players;
    table->otherDates = m_otherDates;
    static const auto noRows = std::make_shared<const std::vector<Row>>();
    table->rows = m_rows ? m_rows : noRows;
    const std::vector<Row>& rows = *table->rows;
    const size_t ranked = rows.size();

    // SortTop lists the best score always, and after it only scores of 1 or
    // more: in rank order, a prefix.
    size_t listed = std::min<size_t>(1, ranked);
    while (listed < ranked && rows[listed].points >= 1)
        ++listed;
    table->listed = listed;

    // The text's exact size first: a table of a million lines is built
    // into one block of the size it keeps, with nothing spare.
    size_t textSize = sizeof Loaded - 1;
    std::vector<int>& start = table->rowsOfPlayerStart;
    start.assign(size_t(m_players.names.size()) + 1, 0);
    std::string otherDate;
    for (size_t i = 0; i < listed; ++i) {
        const Row& row = rows[i];
        ++start[size_t(row.player()) + 1];
        textSize += decimalDigits(qint64(i) + 1) + decimalDigits(row.points) + 3 * (sizeof Separator - 1) + 1;
        textSize += row.finished() ? 0 : sizeof UnfinishedMark - 1;
        if (row.date != NoDate) {
            textSize += TimestampLength;
        } else {
            otherDate.clear();
            table->appendDateField(otherDate, row);
            textSize += otherDate.size();
        }
    }
    for (qsizetype p = 0; p < m_players.replyFields.size(); ++p)
        textSize += size_t(start[size_t(p) + 1]) * size_t(m_players.replyFields[p].size());
    std::string text;
    text.reserve(textSize);
    text += Loaded;
    for (size_t i = 0; i < listed; ++i) {
        const Row& row = rows[i];
        appendNumber(text, qint64(i) + 1);
        text += Separator;
        appendNumber(text, row.points);
        text += Separator;
        const QByteArray& name = m_players.replyFields[row.player()];
        text.append(name.constData(), size_t(name.size()));
        if (!row.finished())
            text += UnfinishedMark;
        text += Separator;
        table->appendDateField(text, row);
        text += '\n';
    }
    Q_ASSERT(text.size() == textSize);
    // Each player's rows, best first, in one array (no list per player).
    for (size_t p = 1; p < start.size(); ++p)
        start[p] += start[p - 1];
    std::vector<int> next(start.begin(), start.end() - 1);
    table->rowsOfPlayers.resize(listed);
    for (size_t i = 0; i < listed; ++i)
        table->rowsOfPlayers[size_t(next[size_t(rows[i].player())]++)] = int(i);

    auto plain = std::make_shared<std::string>(std::move(text));
    table->allScoresGzip = std::make_shared<const std::string>(GzipCompress(*plain));
    table->allScoresText = std::move(plain);
    return table;
}

ScoreEntry TableSnapshot::entry(qsizetype index) const
{
    const RankedScores::Row& r = row(index);
    ScoreEntry entry;
    entry.playerName = players.names.value(r.player());
    entry.score = r.points;
    entry.finished = r.finished();
    if (r.date == RankedScores::NoDate) {
        entry.date = otherDates.value(r.id);
    } else {
        std::string date;
        AppendTimestamp(date, r.date);
        entry.date = QString::fromLatin1(date.data(), qsizetype(date.size()));
    }
    return entry;
}

void TableSnapshot::appendDateField(std::string& out, const RankedScores::Row& row) const
{
    if (row.date != RankedScores::NoDate)
        AppendTimestamp(out, row.date);
    else
        appendText(out, ReplyField(otherDates.value(row.id)));
}

std::shared_ptr<const TableSnapshot> BuildTableSnapshot(const QString& gameMode,
                                                        const QList<StoredScore>& scores)
{
    RankedScores ranked;
    ranked.add(scores);
    return ranked.snapshot(gameMode);
}

std::shared_ptr<const TableSnapshot> EmptyTableSnapshot(const QString& gameMode)
{
    return RankedScores().snapshot(gameMode);
}

std::string MyScoresText(const TableSnapshot& table, const QString& player)
{
    std::string text = Loaded;
    const auto found = table.players.index.constFind(player);
    if (found == table.players.index.constEnd())
        return text;
    const size_t first = size_t(table.rowsOfPlayerStart[size_t(*found)]);
    const size_t last = size_t(table.rowsOfPlayerStart[size_t(*found) + 1]);
    text.reserve(text.size() + (last - first) * 72);
    std::string date;
    for (size_t k = first; k < last; ++k) {
        const int index = table.rowsOfPlayers[k];
        const RankedScores::Row& row = table.row(index);
        date.clear();
        table.appendDateField(date, row);
        appendNumber(text, index + 1);
        text += Separator;
        appendNumber(text, row.points);
        text += Separator;
        appendNumber(text, row.points);
        text += " - ";
        text += date;
        text += Separator;
        text += date;
        text += '\n';
    }
    return text;
}
