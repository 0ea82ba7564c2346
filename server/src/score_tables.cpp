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
    out.resize(written);
    return out;
}

void AppendReplyLineTail(std::string& out, const ScoreEntry& entry)
{
    out += Separator;
    appendText(out, ReplyField(entry.shownName()));
    out += Separator;
    appendText(out, ReplyField(entry.date));
    out += '\n';
}

void RankedScores::add(QList<StoredScore> scores)
{
    std::vector<Row> arrived;
    arrived.reserve(size_t(scores.size()));
    for (StoredScore& score : scores) {
        auto player = m_players.constFind(score.entry.playerName);
        if (player == m_players.constEnd())
            player = m_players.insert(score.entry.playerName, int(m_players.size()));
        const size_t tail = m_tails.size();
        AppendReplyLineTail(m_tails, score.entry);
        const auto tailSize = quint32(m_tails.size() - tail);
        const int points = score.entry.score;
        arrived.push_back({std::make_shared<const StoredScore>(std::move(score)), *player, points, tail, tailSize});
    }
    const auto before = [](const Row& a, const Row& b) { return RanksBefore(*a.score, *b.score); };
    std::sort(arrived.begin(), arrived.end(), before);
    const auto middle = std::ptrdiff_t(m_rows.size());
    m_rows.insert(m_rows.end(), std::make_move_iterator(arrived.begin()), std::make_move_iterator(arrived.end()));
    std::inplace_merge(m_rows.begin(), m_rows.begin() + middle, m_rows.end(), before);
}

std::shared_ptr<const TableSnapshot> RankedScores::snapshot(const QString& gameMode) const
{
    auto table = std::make_shared<TableSnapshot>();
    table->gameMode = gameMode;
    table->players = m_players;

    // SortTop lists the best score always, and after it only scores of 1 or
    // more: in rank order, a prefix.
    size_t listed = std::min<size_t>(1, m_rows.size());
    while (listed < m_rows.size() && m_rows[listed].points >= 1)
        ++listed;
    table->rows.assign(m_rows.begin(), m_rows.begin() + std::ptrdiff_t(listed));

    size_t textSize = sizeof Loaded;
    for (const Row& row : table->rows)
        textSize += row.tailSize + 24;
    std::string text;
    text.reserve(textSize);
    text += Loaded;
    std::vector<int>& start = table->rowsOfPlayerStart;
    start.assign(size_t(m_players.size()) + 1, 0);
    for (size_t i = 0; i < listed; ++i) {
        const Row& row = table->rows[i];
        appendNumber(text, qint64(i) + 1);
        text += Separator;
        appendNumber(text, row.points);
        text.append(m_tails, row.tail, row.tailSize);
        ++start[size_t(row.player) + 1];
    }
    // Each player's rows, best first, in one array (no list per player).
    for (size_t p = 1; p < start.size(); ++p)
        start[p] += start[p - 1];
    std::vector<int> next(start.begin(), start.end() - 1);
    table->rowsOfPlayers.resize(listed);
    for (size_t i = 0; i < listed; ++i)
        table->rowsOfPlayers[size_t(next[size_t(table->rows[i].player)]++)] = int(i);

    auto plain = std::make_shared<std::string>(std::move(text));
    table->allScoresGzip = std::make_shared<const std::string>(GzipCompress(*plain));
    table->allScoresText = std::move(plain);
    return table;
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
    const auto found = table.players.constFind(player);
    if (found == table.players.constEnd())
        return text;
    const size_t first = size_t(table.rowsOfPlayerStart[size_t(*found)]);
    const size_t last = size_t(table.rowsOfPlayerStart[size_t(*found) + 1]);
    for (size_t k = first; k < last; ++k) {
        const int index = table.rowsOfPlayers[k];
        const ScoreEntry& entry = table.entry(index);
        const QString date = ReplyField(entry.date);
        appendNumber(text, index + 1);
        text += Separator;
        appendNumber(text, entry.score);
        text += Separator;
        appendNumber(text, entry.score);
        text += " - ";
        appendText(text, date);
        text += Separator;
        appendText(text, date);
        text += '\n';
    }
    return text;
}
