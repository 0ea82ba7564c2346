#include "admin/admin_command.h"

#include "admin/command_line.h"
#include "score_store.h"
#include "upload_rules.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <memory>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr char Description[] =
    "Moderates the scores in the database a server uses. Hidden scores stay stored and can be shown again;\n"
    "every change is logged with its reason, its time and who made it, and the servers on the database\n"
    "leave hidden scores out of their tables within their --refresh-seconds.\n"
    "\n"
    "Commands:\n"
    "  scores PLAYER         List the player's stored scores: id, mode, time stamp, score, and whether hidden.\n"
    "  hide-score ID         Hide one score (its id from \"scores\") from the tables. Needs --reason.\n"
    "  unhide-score ID       Show a hidden score again. Needs --reason.\n"
    "  hide-player PLAYER    Hide every score of the player, those stored and those to come. Needs --reason.\n"
    "  unhide-player PLAYER  Show the player's scores again. Needs --reason.\n"
    "  log                   Show the moderation log, newest first (--limit entries).";

constexpr int DefaultLogEntries = 50;

QString utcText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
        QStringLiteral(" UTC");
}

// Who runs the command: the one who used sudo, else the user.
QString currentActor()
{
    const QString sudoUser = qEnvironmentVariable("SUDO_USER");
    if (!sudoUser.isEmpty())
        return sudoUser;
    if (const passwd* entry = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return QStringLiteral("uid %1").arg(::geteuid());
}

class Admin
{
public:
    explicit Admin(std::unique_ptr<ModerationStore> store, QString actor)
        : m_store(std::move(store)), m_actor(std::move(actor))
    {
    }

    int scores(const QString& player);
    int hideScore(qint64 id, const QString& reason);
    int unhideScore(qint64 id, const QString& reason);
    int hidePlayer(const QString& player, const QString& reason);
    int unhidePlayer(const QString& player, const QString& reason);
    int log(int limit);

private:
    int failed(const QString& what)
    {
        PrintError(what + QStringLiteral(": ") + m_error);
        return 1;
    }
    // Prints what became of a change; the exit code.
    int reportChange(std::optional<ModerationStore::Change> change, const QString& done, const QString& notFound,
                     const QString& already);

    std::unique_ptr<ModerationStore> m_store;
    QString m_actor;
    QString m_error;
};

int Admin::scores(const QString& player)
{
    const std::optional<QList<ModerationStore::PlayerScore>> scores = m_store->playerScores(player, &m_error);
    const auto hidden = scores ? m_store->playerHidden(player, &m_error) : std::nullopt;
    if (!scores || !hidden)
        return failed(QStringLiteral("cannot read the scores"));
    QString head = QStringLiteral("Player \"%1\": %2 stored score%3").arg(TerminalText(player)).arg(scores->size())
                       .arg(scores->size() == 1 ? QString() : QStringLiteral("s"));
    if (*hidden)
        head += QStringLiteral("; the player is hidden since %1: %2")
                    .arg(utcText((*hidden)->hiddenAt), TerminalText((*hidden)->reason));
    PrintLine(head);
    if (scores->isEmpty())
        return 0;
    PrintLine(QStringLiteral("%1  %2  %3  %4  %5  %6  %7")
                  .arg(QStringLiteral("ID"), 8)
                  .arg(QStringLiteral("MODE"), -16)
                  .arg(QStringLiteral("TIME STAMP"), -19)
                  .arg(QStringLiteral("SCORE"), 7)
                  .arg(QStringLiteral("FINISHED"), -8)
                  .arg(QStringLiteral("UPLOADED"), -23)
                  .arg(QStringLiteral("STATE")));
    for (const ModerationStore::PlayerScore& score : *scores) {
        const QString state = score.hiddenReason ? QStringLiteral("hidden: ") + TerminalText(*score.hiddenReason)
                              : *hidden          ? QStringLiteral("hidden with the player")
                                                 : QStringLiteral("listed");
        PrintLine(QStringLiteral("%1  %2  %3  %4  %5  %6  %7")
                      .arg(score.id, 8)
                      .arg(TerminalText(score.gameMode), -16)
                      .arg(TerminalText(score.entry.date.left(40)), -19)
                      .arg(score.entry.score, 7)
                      .arg(score.entry.finished ? QStringLiteral("yes") : QStringLiteral("no"), -8)
                      .arg(utcText(score.uploadedAt), -23)
                      .arg(state));
    }
    return 0;
}

int Admin::reportChange(std::optional<ModerationStore::Change> change, const QString& done, const QString& notFound,
                        const QString& already)
{
    if (!change)
        return failed(QStringLiteral("nothing changed"));
    switch (*change) {
    case ModerationStore::Change::Done:
        PrintLine(done);
        return 0;
    case ModerationStore::Change::AlreadyThus:
        PrintLine(already);
        return 0;
    case ModerationStore::Change::NotFound:
        PrintError(notFound);
        return 1;
    }
    return 1;
}

int Admin::hideScore(qint64 id, const QString& reason)
{
    return reportChange(m_store->hideScore(id, reason, m_actor, &m_error),
                        QStringLiteral("Score %1 hidden.").arg(id), QStringLiteral("no score %1").arg(id),
                        QStringLiteral("Score %1 was hidden already; nothing changed.").arg(id));
}

int Admin::unhideScore(qint64 id, const QString& reason)
{
    const int code = reportChange(m_store->unhideScore(id, reason, m_actor, &m_error),
                                  QStringLiteral("Score %1 shown again.").arg(id), QStringLiteral("no score %1").arg(id),
                                  QStringLiteral("Score %1 was not hidden; nothing changed.").arg(id));
    if (code != 0)
        return code;
    // What keeps it off the tables all the same.
    const std::optional<std::optional<ModerationStore::PlayerScore>> score = m_store->score(id, &m_error);
    if (!score || !*score)
        return 0;
    const ScoreEntry& entry = (*score)->entry;
    if (const std::optional<QString> problem =
            UploadRules::storedScoreProblem((*score)->gameMode, entry, QDateTime::currentSecsSinceEpoch()))
        PrintLine(QStringLiteral("It breaks the upload rules (%1): the servers will hide it again.")
                      .arg(TerminalText(*problem)));
    const auto playerHidden = m_store->playerHidden(entry.playerName, &m_error);
    if (playerHidden && *playerHidden)
        PrintLine(QStringLiteral("Its player \"%1\" is hidden: it stays off the tables until the player is shown again.")
                      .arg(TerminalText(entry.playerName)));
    return 0;
}

int Admin::hidePlayer(const QString& player, const QString& reason)
{
    const std::optional<QList<ModerationStore::PlayerScore>> scores = m_store->playerScores(player, &m_error);
    if (!scores)
        return failed(QStringLiteral("cannot read the scores"));
    return reportChange(m_store->hidePlayer(player, reason, m_actor, &m_error),
                        QStringLiteral("Player \"%1\" hidden, with %2 stored score(s) and any to come.")
                            .arg(TerminalText(player))
                            .arg(scores->size()),
                        QString(), QStringLiteral("Player \"%1\" was hidden already; nothing changed.").arg(TerminalText(player)));
}

int Admin::unhidePlayer(const QString& player, const QString& reason)
{
    return reportChange(m_store->unhidePlayer(player, reason, m_actor, &m_error),
                        QStringLiteral("Player \"%1\" shown again.").arg(TerminalText(player)), QString(),
                        QStringLiteral("Player \"%1\" was not hidden; nothing changed.").arg(TerminalText(player)));
}

int Admin::log(int limit)
{
    const std::optional<QList<ModerationStore::LogEntry>> entries = m_store->moderationLog(limit, &m_error);
    if (!entries)
        return failed(QStringLiteral("cannot read the log"));
    if (entries->isEmpty())
        PrintLine(QStringLiteral("The moderation log is empty."));
    for (const ModerationStore::LogEntry& entry : *entries) {
        const bool player = entry.action.endsWith(QLatin1String("player"));
        const QString target = player ? QLatin1Char('"') + TerminalText(entry.target) + QLatin1Char('"')
                                      : TerminalText(entry.target);
        PrintLine(QStringLiteral("%1  %2 %3 by %4: %5")
                      .arg(utcText(entry.at), TerminalText(entry.action), target, TerminalText(entry.actor),
                           TerminalText(entry.reason)));
    }
    return 0;
}

} // namespace

QString TerminalText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format || c == U'\\')
            out += QStringLiteral("\\x{%1}").arg(uint(c), 0, 16);
        else
            out += text.mid(i, units);
        i += units - 1;
    }
    return out;
}

int RunAdmin(const QStringList& arguments, const QString& defaultSqlitePath, const QString& environmentPassword)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QLatin1String(Description));
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("scores, hide-score, unhide-score, "
                                                                           "hide-player, unhide-player or log."));
    parser.addPositionalArgument(QStringLiteral("argument"), QStringLiteral("The player or the score's id."),
                                 QStringLiteral("[argument]"));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption database = DatabaseOption(defaultSqlitePath);
    const QCommandLineOption reason(QStringLiteral("reason"),
                                    QStringLiteral("Why the score or player is hidden or shown again; kept in the log."),
                                    QStringLiteral("TEXT"));
    const QCommandLineOption by(QStringLiteral("by"),
                                QStringLiteral("Who makes the change, for the log (default: the user who ran sudo, "
                                               "else the user running this)."),
                                QStringLiteral("NAME"));
    const QCommandLineOption limit(QStringLiteral("limit"),
                                   QStringLiteral("Log entries to show (default %1).").arg(DefaultLogEntries),
                                   QStringLiteral("N"), QString::number(DefaultLogEntries));
    parser.addOptions({database, reason, by, limit});
    if (!parser.parse(QStringList{QStringLiteral("quintara-server admin")} + arguments))
        return UsageError(parser.errorText(), QStringLiteral("admin"));
    if (parser.isSet(helpOption)) {
        PrintText(HelpText(parser, QStringLiteral("admin [options] command [argument]")));
        return 0;
    }

    const QStringList positional = parser.positionalArguments();
    const QString command = positional.value(0);
    static const QStringList withArgument{QStringLiteral("scores"), QStringLiteral("hide-score"),
                                          QStringLiteral("unhide-score"), QStringLiteral("hide-player"),
                                          QStringLiteral("unhide-player")};
    const bool needsArgument = withArgument.contains(command);
    if (!needsArgument && command != QLatin1String("log"))
        return UsageError(command.isEmpty() ? QStringLiteral("no command given")
                                            : QStringLiteral("unknown command \"%1\"").arg(command),
                          QStringLiteral("admin"));
    if (positional.size() != (needsArgument ? 2 : 1))
        return UsageError(needsArgument ? QStringLiteral("%1 wants one argument").arg(command)
                                        : QStringLiteral("log takes no argument"),
                          QStringLiteral("admin"));
    const bool changes = command.startsWith(QLatin1String("hide")) || command.startsWith(QLatin1String("unhide"));
    const QString why = parser.value(reason).trimmed();
    if (changes && why.isEmpty())
        return UsageError(QStringLiteral("%1 needs --reason").arg(command), QStringLiteral("admin"));
    qint64 id = 0;
    if (command.endsWith(QLatin1String("-score"))) {
        bool ok = false;
        id = positional[1].toLongLong(&ok);
        if (!ok || id < 1)
            return UsageError(QStringLiteral("a score's id is a number from 1, not \"%1\"").arg(positional[1]),
                              QStringLiteral("admin"));
    }
    bool limitOk = false;
    const int entries = parser.value(limit).toInt(&limitOk);
    if (!limitOk || entries < 1)
        return UsageError(QStringLiteral("--limit wants a number from 1"), QStringLiteral("admin"));

    QString error;
    const std::optional<DatabaseUrl> url = ExistingDatabase(parser.value(database), defaultSqlitePath,
                                                            environmentPassword, &error);
    if (!url)
        return UsageError(error, QStringLiteral("admin"));
    std::unique_ptr<ModerationStore> store = CreateSqlModerationStore(*url);
    if (!store->open(&error)) {
        PrintError(QStringLiteral("cannot open %1: %2").arg(url->displayText(), error));
        return 1;
    }
    Admin admin(std::move(store), parser.isSet(by) ? parser.value(by) : currentActor());
    if (command == QLatin1String("scores"))
        return admin.scores(positional[1]);
    if (command == QLatin1String("hide-score"))
        return admin.hideScore(id, why);
    if (command == QLatin1String("unhide-score"))
        return admin.unhideScore(id, why);
    if (command == QLatin1String("hide-player"))
        return admin.hidePlayer(positional[1], why);
    if (command == QLatin1String("unhide-player"))
        return admin.unhidePlayer(positional[1], why);
    return admin.log(entries);
}
