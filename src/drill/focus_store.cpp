#include "drill/focus_store.h"

#include "keyboard/bass_layout.h"
#include "progress/answer_times.h"
#include "records/line_scrambler.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"
#include "records/record_reader.h"
#include "records/record_writer.h"
#include "scores_local/quarantine.h"
#include "scores_local/score_scan.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>

namespace FocusStore {

namespace {

const QString PlayersKey = QStringLiteral("players");

// Every player's boxes as kept; nothing when the file is missing, too large
// or not the JSON this file writes.
QJsonObject readPlayers(const QString& dataRoot)
{
    QFile file(filePath(dataRoot));
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.read(MaxFileBytes));
    return document.object().value(PlayersKey).toObject();
}

// A record's player name as the reader gives it: cut at the first separator.
QString recordedName(const QString& player)
{
    const qsizetype cut = player.indexOf(QLatin1String(RecordFormat::Separator));
    return cut < 0 ? player : player.left(cut);
}

struct Answer
{
    qint64 when = 0;  // seconds, from the ADDSCORE entry
    QString name;
    std::optional<double> seconds;  // nothing for a miss
};

// The answers of one record of `player`; none when the record is not theirs
// or would not count.
QList<Answer> answersOf(const QString& folder, const QString& fileName, GameMode mode, const QString& player)
{
    QFile file(folder + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    const RecordVerdict verdict = CheckRecord(content, fileName, mode);
    if (verdict.outcome == RecordVerdict::Outcome::Corrupted || verdict.entry.playerName != player)
        return {};

    QList<QByteArray> lines = content.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    const QString passPhrase = GetPassPhrase(QString::fromLatin1(lines.value(0)));
    const QString separator = QLatin1String(RecordFormat::Separator);
    QList<Answer> answers;
    for (qsizetype k = 2; k < lines.size(); ++k) {
        const std::optional<QString> plain = DecodeRecordLine(lines[k], passPhrase);
        if (!plain)
            continue;
        const QStringList pieces = plain->split(separator);
        if (pieces.size() < 5 || pieces[0] != QLatin1String("ADDSCORE"))
            continue;
        const std::optional<qint64> when = TimestampToSeconds(pieces[1]);
        bool indexOk = false, pointsOk = false;
        const int index = pieces[3].toInt(&indexOk);
        const double points = pieces[4].toDouble(&pointsOk);
        if (!when || !indexOk || !pointsOk || BassLayout::buttonsNamed(pieces[2]).isEmpty())
            continue;
        Answer answer{*when, pieces[2], std::nullopt};
        if (index != 0 || points != 0) {
            // A right answer: on a button of the name, its time read back from its points.
            if (index < 0 || index >= BassLayout::ButtonCount || ButtonNames[index] != answer.name)
                continue;
            const std::optional<Progress::AnswerTime> time = Progress::TrainingAnswerTime(index, points);
            if (!time)
                continue;
            answer.seconds = time->seconds;
        }
        answers.append(answer);
    }
    return answers;
}

} // namespace

QString filePath(const QString& dataRoot)
{
    return dataRoot + QLatin1Char('/') + QLatin1String(FileName);
}

FocusSchedule rebuild(const QString& dataRoot, const QString& player, const WallClock& clock)
{
    const QString name = recordedName(player);
    QList<Answer> answers;
    for (GameMode mode : {GameMode::Training, GameMode::Focus}) {
        const QString folder = mode.folder(dataRoot);
        for (const QString& where : {folder, folder + QLatin1Char('/') + QLatin1String(NoScoreFolder)}) {
            for (const QString& fileName : RecordFiles(where))
                answers += answersOf(where, fileName, mode, name);
        }
    }
    // In the order played; answers of one second keep the order they were read in.
    std::stable_sort(answers.begin(), answers.end(),
                     [](const Answer& a, const Answer& b) { return a.when < b.when; });
    FocusSchedule schedule(clock);
    for (const Answer& answer : answers) {
        const QDate day = QDateTime::fromSecsSinceEpoch(answer.when, Qt::UTC).date();
        schedule.recordAnswer(answer.name, answer.seconds, day);
    }
    return schedule;
}

FocusSchedule read(const QString& dataRoot, const QString& player, const WallClock& clock, bool* rebuilt)
{
    const QJsonObject players = readPlayers(dataRoot);
    const bool kept = players.value(player).isObject();
    if (rebuilt)
        *rebuilt = !kept;
    return kept ? FocusSchedule::fromJson(players.value(player).toObject(), clock)
                : rebuild(dataRoot, player, clock);
}

FocusSchedule load(const QString& dataRoot, const QString& player, const WallClock& clock, QString* error)
{
    bool rebuilt = false;
    FocusSchedule schedule = read(dataRoot, player, clock, &rebuilt);
    if (rebuilt)
        save(dataRoot, player, schedule, error);
    return schedule;
}

bool save(const QString& dataRoot, const QString& player, const FocusSchedule& schedule, QString* error)
{
    const QString path = filePath(dataRoot);
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    if (!QDir().mkpath(dataRoot))
        return fail(QStringLiteral("the folder cannot be made"));
    // Written beside the file and renamed over it: never onto what a link points to.
    if (const QString why = NotAReplaceableFile(path); !why.isEmpty())
        return fail(why);
    QJsonObject players = readPlayers(dataRoot);
    players.insert(player, schedule.toJson());
    const QByteArray bytes = QJsonDocument(QJsonObject{{PlayersKey, players}}).toJson(QJsonDocument::Compact);
    // Unbuffered, so that a full disk shows in write() itself: a short write
    // that only the final flush meets is not always told apart from success.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size())
        return fail(file.errorString());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace FocusStore
