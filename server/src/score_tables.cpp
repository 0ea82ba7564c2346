#include "score_tables.h"

#include "scores_local/ranking.h"

#include <zlib.h>

#include <charconv>
#include <stdexcept>

bool ComesBeforeByDate(const StoredScore& a, const StoredScore& b)
{
    if (a.dateSeconds.has_value() != b.dateSeconds.has_value())
        return a.dateSeconds.has_value();
    if (a.dateSeconds && *a.dateSeconds != *b.dateSeconds)
        return *a.dateSeconds < *b.dateSeconds;
    return a.id < b.id;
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
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    std::string out;
    out.resize(deflateBound(&stream, uLong(data.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    const size_t written = out.size() - stream.avail_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("deflate failed");
    out.resize(written);
    return out;
}

void PrepareReplyLine(StoredScore& score)
{
    std::string tail = Separator;
    appendText(tail, ReplyField(score.entry.shownName()));
    tail += Separator;
    appendText(tail, ReplyField(score.entry.date));
    tail += '\n';
    score.replyLineTail = std::move(tail);
}

std::shared_ptr<const TableSnapshot> BuildTableSnapshot(const QString& gameMode,
                                                        const QList<StoredScore>& scores)
{
    auto table = std::make_shared<TableSnapshot>();
    table->gameMode = gameMode;

    QList<ScoreEntry>& entries = table->entries;
    entries.reserve(scores.size());
    size_t textSize = sizeof Loaded;
    for (const StoredScore& score : scores) {
        entries.append(score.entry);
        textSize += score.replyLineTail.size() + 24;
    }
    table->order = SortTop(entries);
    table->rowsOfPlayer.reserve(table->order.size());

    std::string text;
    text.reserve(textSize);
    text += Loaded;
    for (qsizetype i = 0; i < table->order.size(); ++i) {
        const StoredScore& score = scores[table->order[i]];
        appendNumber(text, i + 1);
        text += Separator;
        appendNumber(text, score.entry.score);
        if (score.replyLineTail.empty()) {
            StoredScore prepared = score;
            PrepareReplyLine(prepared);
            text += prepared.replyLineTail;
        } else {
            text += score.replyLineTail;
        }
        table->rowsOfPlayer[score.entry.playerName].append(int(i));
    }
    auto plain = std::make_shared<std::string>(std::move(text));
    table->allScoresGzip = std::make_shared<const std::string>(GzipCompress(*plain));
    table->allScoresText = std::move(plain);
    return table;
}

std::shared_ptr<const TableSnapshot> EmptyTableSnapshot(const QString& gameMode)
{
    return BuildTableSnapshot(gameMode, {});
}

std::string MyScoresText(const TableSnapshot& table, const QString& player)
{
    std::string text = Loaded;
    const auto found = table.rowsOfPlayer.constFind(player);
    if (found == table.rowsOfPlayer.constEnd())
        return text;
    for (int index : *found) {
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
