#include "pages.h"

namespace {

constexpr char Style[] =
    "<style>body{font-family:Verdana,'DejaVu Sans',sans-serif;margin:2em}"
    "table{border-collapse:collapse;margin-bottom:2em}"
    "th,td{border:1px solid #999;padding:2px 8px;text-align:left}"
    "th{background:#dde}</style>";

std::string utf8(const QString& text)
{
    return text.toStdString();
}

constexpr int ShownRejections = 10;
constexpr int ReasonLength = 120;

} // namespace

QString HtmlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

std::string UploadPage(std::uint64_t maxUploadBytes)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
           "<title>Quintara Upload Loaded</title></head><body>"
           "<form method=\"post\" action=\"/app/uploadscores.php\" accept-charset=\"utf-8\" "
           "enctype=\"application/x-www-form-urlencoded\" data-max-upload-bytes=\""
        + std::to_string(maxUploadBytes) + "\">"
           "<p>Score records, each followed by a line NEXTFILE:</p>"
           "<textarea name=\"uploaddata\" rows=\"10\" cols=\"80\"></textarea><br>"
           "<input type=\"submit\" name=\"submitbutton\" value=\"Upload\">"
           "</form></body></html>\n";
}

QList<QString> SummaryLines(const UploadSummary& summary)
{
    QList<QString> lines{
        QStringLiteral("Records received: %1").arg(summary.received),
        QStringLiteral("New scores stored: %1").arg(summary.stored),
        QStringLiteral("Already known: %1").arg(summary.known),
        QStringLiteral("Without a score (not listed): %1").arg(summary.noScore),
        QStringLiteral("Rejected: %1").arg(summary.rejected),
    };
    for (qsizetype i = 0; i < summary.rejections.size() && i < ShownRejections; ++i) {
        QString reason = summary.rejections[i];
        if (reason.size() > ReasonLength)
            reason = reason.left(ReasonLength) + QStringLiteral("...");
        lines.append(reason);
    }
    if (summary.rejections.size() > ShownRejections)
        lines.append(QStringLiteral("... and %1 more rejected")
                         .arg(summary.rejections.size() - ShownRejections));
    return lines;
}

std::string UploadCompletedPage(const UploadSummary& summary)
{
    QString body;
    const QList<QString> lines = SummaryLines(summary);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            body += QLatin1String("<br>");
        body += HtmlEscape(lines[i]);
    }
    // The game shows what comes before "ENDOFSTATS"; the body starts with it.
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
           "<title>Quintara Upload Completed</title></head><body>"
        + utf8(body)
        + "ENDOFSTATS<p><a href=\"/\">High scores</a></p></body></html>\n";
}

std::string UploadFailedPage(const QString& title, const QString& message)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + utf8(HtmlEscape(title))
        + "</title></head><body><p>" + utf8(HtmlEscape(message)) + "</p></body></html>\n";
}

std::string HomePage(const QList<std::shared_ptr<const TableSnapshot>>& tables)
{
    std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Quintara High Scores</title>";
    page += Style;
    page += "</head><body><h1>Quintara High Scores</h1>";
    for (const auto& table : tables) {
        const QString mode = HtmlEscape(table->gameMode);
        page += "<h2>" + utf8(mode) + "</h2><p>Total Entries: "
            + std::to_string(table->size()) + "</p>";
        if (table->size() == 0) {
            page += "<p>No scores yet.</p>";
            continue;
        }
        page += "<table><tr><th>Rank</th><th>Score</th><th>Player</th><th>Date</th></tr>";
        bool unfinished = false;
        for (qsizetype i = 0; i < table->size() && i < HomePageRows; ++i) {
            const ScoreEntry& entry = table->entry(i);
            unfinished = unfinished || !entry.finished;
            page += "<tr><td>" + std::to_string(i + 1) + "</td><td>" + std::to_string(entry.score)
                + "</td><td>" + utf8(HtmlEscape(entry.shownName())) + "</td><td>"
                + utf8(HtmlEscape(entry.date)) + "</td></tr>";
        }
        page += "</table>";
        if (table->size() > HomePageRows)
            page += "<p>The best " + std::to_string(HomePageRows) + " of "
                + std::to_string(table->size()) + " are shown.</p>";
        if (unfinished)
            page += "<p>(*) = This game was not finished.</p>";
    }
    page += "</body></html>\n";
    return page;
}
