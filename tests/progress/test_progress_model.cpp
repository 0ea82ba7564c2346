// The progress figures: answer times read back from points, per-button and
// per-name figures from record folders, the weakest names, the score series
// and its trend, and a read that leaves every file where it was.

#include "progress_fixtures.h"
#include "support/resource_guard.h"

#include "drill/points.h"
#include "keyboard/bass_layout.h"
#include "progress/progress_model.h"
#include "records/pass_phrases.h"
#include "records/record_reader.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <sys/stat.h>

using namespace Progress;
using namespace ProgressFixture;

class TestProgressModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        InitKeyIds();
    }

    // ------------------------------------------------------------ answer times

    void trainingTimeRoundTrip_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("atLeast");
        QTest::addColumn<double>("expected");  // the time read back

        QTest::newRow("home, 1.5 s") << 29 << 1.5 << false << 1.5;
        QTest::newRow("home, instant") << 29 << 0.0 << false << 0.0;
        QTest::newRow("neighbour F, 157.5 bonus rounded") << 28 << 1.0 << false << 1.0;
        QTest::newRow("marked Eb, 472.5 bonus rounded to even") << 26 << 2.345 << false << 2.345;
        QTest::newRow("counterbass Db, level 4") << 0 << 2.0 << false << 2.0;
        QTest::newRow("counterbass D, largest points") << 19 << 0.0 << false << 0.0;
        QTest::newRow("first major chord") << 40 << 3.0 << false << 3.0;
        QTest::newRow("minor Bbm, level 1") << 67 << 4.321 << false << 4.321;
        QTest::newRow("farthest diminished") << 119 << 9.876 << false << 9.876;
        QTest::newRow("bass E, a name on three buttons") << 33 << 0.777 << false << 0.777;
        QTest::newRow("counterbass E, same name") << 9 << 0.777 << false << 0.777;
        QTest::newRow("home, exactly 10 s: 0 points") << 29 << 10.0 << false << 10.0;
        QTest::newRow("farthest, 11 s still above the floor") << 119 << 11.0 << false << 11.0;
        QTest::newRow("time between milliseconds") << 74 << 1.23456 << false << 1.235;
        QTest::newRow("half a millisecond, rounded to even") << 29 << 0.0005 << false << 0.0;
        QTest::newRow("home after 12 s: the 1-point floor") << 29 << 12.0 << true << 9.999;
        QTest::newRow("Db after 20 s: the floor") << 0 << 20.0 << true << (9999 + 7504) / 1000.0;
        QTest::newRow("chord after 50 s: beyond 16 bits") << 100 << 50.0 << true
                                                           << (9999 + Progress::PositionBonus(100)) / 1000.0;
    }
    void trainingTimeRoundTrip()
    {
        QFETCH(int, index);
        QFETCH(double, seconds);
        QFETCH(bool, atLeast);
        QFETCH(double, expected);

        const double points = Points::CalculatePoints(index, seconds);
        const std::optional<AnswerTime> time = TrainingAnswerTime(index, points);
        QVERIFY(time);
        QCOMPARE(time->atLeast, atLeast);
        QVERIFY2(std::abs(time->seconds - expected) < 1e-9,
                 qPrintable(QString::number(time->seconds, 'g', 12)));
        if (atLeast) {
            QVERIFY(time->seconds <= seconds);
        } else {
            QVERIFY(std::abs(time->seconds - seconds) <= 0.0005 + 1e-9);
            QCOMPARE(Points::CalculatePoints(index, time->seconds), points);
        }
    }

    // Every button, every 7th millisecond from 0 to 10 s: points turned back
    // into a time give the same points again and the time to the millisecond.
    void trainingTimeEveryButton()
    {
        for (int index = 0; index < BassLayout::ButtonCount; ++index) {
            for (int ms = 0; ms <= 10000; ms += 7) {
                const double seconds = ms / 1000.0;
                const double points = Points::CalculatePoints(index, seconds);
                const std::optional<AnswerTime> time = TrainingAnswerTime(index, points);
                QVERIFY(time);
                QVERIFY(!time->atLeast || points == 1);
                if (points != 1) {
                    QCOMPARE(qRound(time->seconds * 1000), ms);
                    QCOMPARE(Points::CalculatePoints(index, time->seconds), points);
                }
            }
        }
    }

    // The clicked button decides: the same points mean different times on
    // the home button and on a far chord.
    void trainingTimeUsesClickedButton()
    {
        const double points = Points::CalculatePoints(119, 2.0);  // 8000 + 3989
        QCOMPARE(TrainingAnswerTime(119, points)->seconds, 2.0);
        QVERIFY(!TrainingAnswerTime(29, points));  // more than an instant answer on 29 earns
        const double home = Points::CalculatePoints(29, 2.0);
        QCOMPARE(TrainingAnswerTime(29, home)->seconds, 2.0);
        QCOMPARE(TrainingAnswerTime(119, home)->seconds, 2.0 + 3.989);
    }

    void impossibleTrainingPoints_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("points");
        QTest::newRow("home, above 10000") << 29 << 10001.0;
        QTest::newRow("Db, above 17504") << 0 << 17505.0;
        QTest::newRow("negative") << 29 << -3.0;
        QTest::newRow("a fraction") << 29 << 8500.5;
        QTest::newRow("not a button") << 120 << 8500.0;
        QTest::newRow("not a button, below") << -1 << 8500.0;
    }
    void impossibleTrainingPoints()
    {
        QFETCH(int, index);
        QFETCH(double, points);
        QVERIFY(!TrainingAnswerTime(index, points));
    }

    void reverseTimes_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("atLeast");
        QTest::newRow("2.3 s") << 7700.0 << true << 2.3 << false;
        QTest::newRow("instant") << 10000.0 << true << 0.0 << false;
        QTest::newRow("exactly 10 s") << 0.0 << true << 10.0 << false;
        QTest::newRow("the floor") << 1.0 << true << 9.999 << true;
        QTest::newRow("2 points") << 2.0 << true << 9.998 << false;
        QTest::newRow("more than an instant answer") << 10001.0 << false << 0.0 << false;
        QTest::newRow("negative") << -1.0 << false << 0.0 << false;
    }
    void reverseTimes()
    {
        QFETCH(double, points);
        QFETCH(bool, valid);
        QFETCH(double, seconds);
        QFETCH(bool, atLeast);
        const std::optional<AnswerTime> time = ReverseAnswerTime(points);
        QCOMPARE(bool(time), valid);
        if (valid) {
            QVERIFY(std::abs(time->seconds - seconds) < 1e-9);
            QCOMPARE(time->atLeast, atLeast);
        }
    }

    void median_data()
    {
        QTest::addColumn<QList<AnswerTime>>("times");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("atLeast");
        const auto t = [](double s, bool floor = false) { return AnswerTime{s, floor}; };
        QTest::newRow("none") << QList<AnswerTime>{} << 0 << 0.0 << false;
        QTest::newRow("one") << QList<AnswerTime>{t(2.5)} << 1 << 2.5 << false;
        QTest::newRow("odd, unsorted") << QList<AnswerTime>{t(3), t(1), t(2)} << 3 << 2.0 << false;
        QTest::newRow("even: mean of the middle two")
            << QList<AnswerTime>{t(4), t(1), t(3), t(2)} << 4 << 2.5 << false;
        QTest::newRow("a floor above the middle does not matter")
            << QList<AnswerTime>{t(1), t(2), t(9.999, true)} << 3 << 2.0 << false;
        QTest::newRow("a floor in the middle makes it a lower bound")
            << QList<AnswerTime>{t(1), t(9.999, true), t(9.999, true)} << 3 << 9.999 << true;
    }
    void median()
    {
        QFETCH(QList<AnswerTime>, times);
        QFETCH(int, count);
        QFETCH(double, seconds);
        QFETCH(bool, atLeast);
        const Median m = MedianOf(times);
        QCOMPARE(m.count, count);
        QCOMPARE(m.valid(), count > 0);
        QVERIFY(std::abs(m.seconds - seconds) < 1e-12);
        QCOMPARE(m.atLeast, atLeast);
    }

    // ------------------------------------------------------------ figures

    void figuresFromRecords()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Training: "C" on the home button and on counterbass C (5), a missed
        // "C", "E" on counterbass 9 and bass 33, a missed "Bbm".
        writeGame(root.path(), Training, Hardest, day(0),
                  {click(29, 1.5), click(5, 2.0), miss("C"), click(9, 3.0), click(33, 1.0), miss("Bbm")});
        // Reverse Training: "C" twice (choice 0 is a place, not a miss when it
        // scores), "E" missed.
        writeGame(root.path(), Reverse, Hardest, day(1),
                  {choose("C", 4, 2.3), miss("E"), choose("C", 0, 1.2)});
        // Knockout: "C" on 29, "E" on bass 21, "Db" on button 0 (index 0 and
        // points 0 are an answer here: Knockout writes no misses).
        writeGame(root.path(), Knockout, Hardest, day(2), {knock(29), knock(21), knock(0)});

        const ProgressReport report = ReadProgress(root.path());
        QCOMPARE(report.recordFiles(), 3);
        QCOMPARE(report.countedRecords(), 3);
        QCOMPARE(report.ignoredEntries(), 0);
        QCOMPARE(report.gameCount(Games::All), 3);
        QCOMPARE(report.gameCount(Games::Knockout), 1);

        const NameFigures c = report.name(QStringLiteral("C"));
        QCOMPARE(c.buttons, (QList<int>{5, 17, 29}));
        QCOMPARE(c.asked, 6);
        QCOMPARE(c.answered, 5);
        QCOMPARE(c.missed(), 1);
        QCOMPARE(c.time.count, 4);                    // 1.5, 2.0 (Training), 2.3, 1.2 (Reverse)
        QVERIFY(std::abs(c.time.seconds - 1.75) < 1e-9);

        struct Expected { int index, asked, answered, clicked, timed; double median; };
        const Expected buttons[] = {
            {29, 6, 5, 2, 3, 1.5},    // Training 1.5 + Reverse 2.3, 1.2; clicked in Training and Knockout
            {5, 6, 5, 1, 3, 2.0},     // Training 2.0 + Reverse
            {17, 6, 5, 0, 2, 1.75},   // never clicked: the Reverse answers of "C" alone
            {9, 4, 3, 1, 1, 3.0},     // "E": two Training clicks, a Reverse miss, a Knockout answer
            {33, 4, 3, 1, 1, 1.0},
            {21, 4, 3, 1, 0, 0.0},    // clicked in Knockout only: no time
            {0, 1, 1, 1, 0, 0.0},     // "Db" in Knockout
            {24, 1, 1, 0, 0, 0.0},    // the other "Db"
            {67, 1, 0, 0, 0, 0.0},    // "Bbm", missed
            {40, 0, 0, 0, 0, 0.0},    // never asked
        };
        const auto all = report.buttons();
        for (const Expected& e : buttons) {
            const ButtonFigures& b = all[e.index];
            const QByteArray where = "button " + QByteArray::number(e.index);
            QVERIFY2(b.index == e.index && b.name == ButtonNames[e.index], where);
            QVERIFY2(b.asked == e.asked, where);
            QVERIFY2(b.answered == e.answered, where);
            QVERIFY2(b.clicked == e.clicked, where);
            QVERIFY2(b.time.count == e.timed, where);
            if (e.timed > 0)
                QVERIFY2(std::abs(b.time.seconds - e.median) < 1e-9, where);
        }
        QVERIFY(std::isnan(all[40].answeredShare()));
        QCOMPARE(all[9].answeredShare(), 0.75);

        // Figures of one mode.
        const ButtonFigures trainingHome = report.button(29, Games::Training);
        QCOMPARE(trainingHome.asked, 3);
        QCOMPARE(trainingHome.answered, 2);
        QCOMPARE(trainingHome.clicked, 1);
        QCOMPARE(trainingHome.time.count, 1);
        QCOMPARE(trainingHome.time.seconds, 1.5);
        const NameFigures knockoutE = report.name(QStringLiteral("E"), Games::Knockout);
        QCOMPARE(knockoutE.asked, 1);
        QCOMPARE(knockoutE.answered, 1);
        QVERIFY(!knockoutE.time.valid());
        const NameFigures reverseE = report.name(QStringLiteral("E"), Games::ReverseTraining);
        QCOMPARE(reverseE.asked, 1);
        QCOMPARE(reverseE.answered, 0);
        QCOMPARE(report.name(QStringLiteral("E"), Games::Training).time.seconds, 2.0);
    }

    // Ear Training writes the name it asked by sound and the button clicked,
    // which may carry another name of that sound; Focus counts as Training.
    void earTrainingAndFocusFigures()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        writeGame(root.path(), GameMode::EarTraining, Hardest, day(0),
                  {{QStringLiteral("Gb"), 35, qint64(Points::CalculatePoints(35, 2.0))},  // bass F#
                   {QStringLiteral("Gb"), 11, qint64(Points::CalculatePoints(11, 3.0))},  // counterbass F#
                   miss("GbM"),
                   {QStringLiteral("C"), 30, 9000}});                                     // G: no fit
        writeGame(root.path(), GameMode::Focus, Hardest, day(1), {click(23, 1.0), miss("Bbm")});

        const ProgressReport report = ReadProgress(root.path());
        QCOMPARE(report.countedRecords(), 2);
        QCOMPARE(report.ignoredEntries(), 1);
        QCOMPARE(report.gameCount(Games::EarTraining), 1);
        QCOMPARE(report.gameCount(Games::Focus), 1);

        const NameFigures ear = report.name(QStringLiteral("Gb"), Games::EarTraining);
        QCOMPARE(ear.asked, 2);
        QCOMPARE(ear.answered, 2);
        QCOMPARE(report.button(35, Games::EarTraining).clicked, 1);
        QCOMPARE(report.button(11, Games::EarTraining).time.seconds, 3.0);
        QCOMPARE(report.name(QStringLiteral("GbM"), Games::EarTraining).missed(), 1);

        // The heat map of one mode: Focus alone, then all modes together.
        QCOMPARE(report.name(QStringLiteral("Gb"), Games::Focus).asked, 1);
        QCOMPARE(report.button(23, Games::Focus).time.seconds, 1.0);
        QCOMPARE(report.name(QStringLiteral("Bbm"), Games::Focus).missed(), 1);
        QCOMPARE(report.name(QStringLiteral("Bbm"), Games::EarTraining).asked, 0);
        QCOMPARE(report.name(QStringLiteral("Gb")).asked, 3);
        // A time belongs to the button clicked: the F# answers time the F# buttons.
        QCOMPARE(report.name(QStringLiteral("Gb")).time.count, 1);
        QCOMPARE(report.name(QStringLiteral("F#")).time.count, 2);
    }

    // Entries that do not fit their mode are left out and counted.
    void entriesThatDoNotFit()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        writeGame(root.path(), Training, Hardest, day(0),
                  {click(29, 1.0),
                   {QStringLiteral("C"), 30, 9000},      // button 30 is "G"
                   {QStringLiteral("Xm"), 29, 9000},     // no such name
                   {QStringLiteral("C"), 200, 9000}});   // no such button
        writeGame(root.path(), Reverse, Hardest, day(1),
                  {choose("G", 3, 1.0), {QStringLiteral("G"), 16, 9000}});  // 16 choices: 0..15
        const ProgressReport report = ReadProgress(root.path());
        QCOMPARE(report.countedRecords(), 2);
        QCOMPARE(report.ignoredEntries(), 4);
        QCOMPARE(report.name(QStringLiteral("C")).asked, 1);
        QCOMPARE(report.name(QStringLiteral("G")).asked, 1);
        QCOMPARE(report.button(30).clicked, 0);
    }

    void weakestNames()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QList<Entry> entries;
        entries += repeated(click(74, 4.0), 5) + repeated(miss("Bm"), 5);   // 50 % missed, 4 s
        entries += repeated(click(52, 2.0), 3) + repeated(miss("AM"), 3);   // 50 %, 2 s
        entries += repeated(click(72, 3.0), 8) + repeated(miss("Am"), 2);   // 20 % of 10, 3 s
        entries += repeated(click(90, 3.0), 4) + repeated(miss("G7"), 1);   // 20 % of 5, 3 s
        entries += repeated(click(54, 1.0), 4) + repeated(miss("BM"), 1);   // 20 %, 1 s
        entries += repeated(click(53, 1.0), 4) + repeated(miss("EM"), 1);   // the same as BM
        entries += repeated(click(29, 3.0), 8);                             // never missed, 3 s
        entries += repeated(click(31, 2.0), 8);                             // never missed, 2 s
        entries += repeated(miss("F"), 4);                                  // asked too rarely
        // Equal points in one second would be a doubled line; one entry a second.
        writeGame(root.path(), Training, Hardest, day(0), entries);
        writeGame(root.path(), Knockout, Hardest, day(1), repeated(knock(50), 6));  // "GM", no time

        const ProgressReport report = ReadProgress(root.path());
        QCOMPARE(report.countedRecords(), 2);
        QStringList order;
        for (const NameFigures& n : report.weakestNames(Games::All, 20))
            order << n.name;
        QCOMPARE(order, (QStringList{"Bm", "AM", "Am", "G7", "BM", "EM", "C", "D", "GM"}));

        QStringList topThree;
        for (const NameFigures& n : report.weakestNames(Games::All, 3))
            topThree << n.name;
        QCOMPARE(topThree, (QStringList{"Bm", "AM", "Am"}));
        QCOMPARE(report.weakestNames().size(), 9);  // ten asked, fewer ranked

        const QList<NameFigures> knockoutOnly = report.weakestNames(Games::Knockout);
        QCOMPARE(knockoutOnly.size(), 1);
        QCOMPARE(knockoutOnly.first().name, QStringLiteral("GM"));
        QCOMPARE(report.name(QStringLiteral("F")).missed(), 4);
    }

    void scoreSeriesAndTrend()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Finished Training games on "Hard (96)" scoring 1000, 2000, 3000 on
        // days 0, 10 and 20 (home-button answers of known points).
        const QString hard = QStringLiteral("Hard (96)");
        auto pointsGame = [](int total) {
            QList<Entry> e;
            for (int left = total; left > 0; left -= 500)
                e.append({QStringLiteral("C"), 29, qMin(500, left)});
            return e;
        };
        writeGame(root.path(), Training, hard, day(20), pointsGame(3000));
        writeGame(root.path(), Training, hard, day(0), pointsGame(1000));
        writeGame(root.path(), Training, hard, day(10), pointsGame(2000));
        writeGame(root.path(), Training, hard, day(15), pointsGame(9000), false);  // unfinished
        writeGame(root.path(), Training, Easy, day(5), pointsGame(500));          // other difficulty
        writeGame(root.path(), Knockout, hard, day(3), repeated(knock(29), 7));

        const ProgressReport report = ReadProgress(root.path());
        QCOMPARE(report.countedRecords(), 6);
        const ScoreSeries series = report.scores(0, hard);
        QCOMPARE(series.games.size(), 3);
        QCOMPARE(series.unfinished, 1);
        QCOMPARE(series.games[0].score, 1000);
        QCOMPARE(series.games[1].score, 2000);
        QCOMPARE(series.games[2].score, 3000);
        QCOMPARE(series.games[0].started, TimestampToSeconds(u"01-01-2024 18:00:00").value());
        QVERIFY(series.trend.valid);
        QVERIFY(std::abs(series.trend.slopePerDay - 100.0) < 1e-9);
        QVERIFY(std::abs(series.trend.intercept - 1000.0) < 1e-9);
        QVERIFY(std::abs(series.trend.at(series.games[2].started) - 3000.0) < 1e-6);

        const ScoreSeries knockout = report.scores(1, hard);
        QCOMPARE(knockout.games.size(), 1);
        QCOMPARE(knockout.games[0].score, 7);
        QVERIFY(!knockout.trend.valid);  // one game: no line
        QCOMPARE(knockout.trend.intercept, 7.0);
        QVERIFY(report.scores(2, hard).games.isEmpty());
    }

    void emptyDataRoot_data()
    {
        QTest::addColumn<bool>("withFolders");
        QTest::newRow("no folders at all") << false;
        QTest::newRow("empty mode folders") << true;
    }
    void emptyDataRoot()
    {
        QFETCH(bool, withFolders);
        QTemporaryDir parent;
        QVERIFY(parent.isValid());
        const QString root = parent.filePath(QStringLiteral("data"));
        if (withFolders) {
            for (GameMode mode : GameMode::all())
                QVERIFY(QDir().mkpath(mode.folder(root)));
        }
        const auto before = snapshot(parent.path());

        const ProgressReport report = ReadProgress(root);
        QCOMPARE(report.recordFiles(), 0);
        QCOMPARE(report.countedRecords(), 0);
        QCOMPARE(report.gameCount(Games::All), 0);
        QVERIFY(report.weakestNames().isEmpty());
        QVERIFY(report.scores(0, Hardest).games.isEmpty());
        QVERIFY(!report.scores(0, Hardest).trend.valid);
        for (const ButtonFigures& b : report.buttons()) {
            QCOMPARE(b.asked, 0);
            QVERIFY(!b.time.valid());
            QVERIFY(std::isnan(b.answeredShare()));
        }
        QCOMPARE(report.names().size(), 85);
        QCOMPARE(snapshot(parent.path()), before);  // nothing created
    }

    // Records the local high scores refuse count nowhere and stay exactly
    // where and as they are: no quarantine folder, no list file.
    void refusedRecordsIgnoredAndNotMoved()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = Training.folder(root.path());
        writeGame(root.path(), Training, Hardest, day(0), {click(29, 1.0), click(28, 2.0)});

        // A key-id line no pass phrase gives.
        const QString badKey = writeGame(root.path(), Training, Hardest, day(1), {click(40, 1.0)});
        {
            QFile file(folder + "/" + badKey);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            QByteArray key = "beef";
            while (KeyIds().contains(QString::fromLatin1(key)))
                key[0] = char(key[0] + 1);
            bytes.replace(0, 4, key);
            file.seek(0);
            file.write(bytes);
        }
        // A record under another file name than the one it was written as.
        const QString copied = writeGame(root.path(), Training, Hardest, day(2), {click(41, 1.0)});
        QVERIFY(QFile::rename(folder + "/" + copied,
                              folder + "/" + RecordFormat::fileName(day(2).addSecs(1))));
        // A doubled line, and a game stopped in its countdown (no score).
        writeGame(root.path(), Training, Hardest, day(3),
                  {{QStringLiteral("AM"), 40, 9000}, {QStringLiteral("AM"), 40, 9000, 0}}, false);
        writeGame(root.path(), Training, Hardest, day(4), {}, false);
        // Not a record at all.
        {
            QFile empty(folder + "/01012024000000.ats");
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        // Something already in quarantine is not read either.
        writeGame(root.path(), Training, Hardest, day(5), {click(42, 1.0)});
        QVERIFY(QDir().mkpath(folder + "/Corrupted"));
        QVERIFY(QFile::rename(folder + "/" + RecordFormat::fileName(day(5)),
                              folder + "/Corrupted/" + RecordFormat::fileName(day(5))));

        const auto before = snapshot(root.path());
        const ProgressReport report = ReadProgress(root.path());
        QCOMPARE(snapshot(root.path()), before);
        QVERIFY(!QDir(folder + "/NoScore").exists());
        QVERIFY(!QFile::exists(folder + "/Corrupted/Filelist.txt"));

        QCOMPARE(report.recordFiles(), 6);
        QCOMPARE(report.countedRecords(), 1);
        QCOMPARE(report.ignoredRecords(), 5);
        QCOMPARE(report.name(QStringLiteral("C")).asked, 1);
        QCOMPARE(report.name(QStringLiteral("F")).asked, 1);
        for (const char* name : {"AM", "EM", "BM"})
            QCOMPARE(report.name(QString::fromLatin1(name)).asked, 0);
    }

    // Links, pipes and huge files under record names are left out unread,
    // as the local scan sets them aside: Progress neither blocks nor fills
    // the memory on them.
    void hostileFilesLeftOutUnread()
    {
        QTemporaryDir root, elsewhere;
        const QString folder = Training.folder(root.path());
        writeGame(root.path(), Training, Hardest, day(0), {click(29, 1.0)});
        const QString linked = writeGame(elsewhere.path(), Training, Hardest, day(1), {click(40, 1.0)});
        QVERIFY(QFile::link(Training.folder(elsewhere.path()) + "/" + linked, folder + "/" + linked));
        QVERIFY(QFile::link("/dev/zero", folder + "/" + RecordFormat::fileName(day(2))));
        QCOMPARE(::mkfifo(QFile::encodeName(folder + "/" + RecordFormat::fileName(day(3))), 0600), 0);
        const QString huge = writeGame(root.path(), Training, Hardest, day(4), {click(41, 1.0)});
        QVERIFY(QFile::resize(folder + "/" + huge, 200'000'000));  // sparse, a record at its start

        ProgressReport report;
        {
            const ResourceGuard guard("Progress over hostile files", 512, 60);
            report = ReadProgress(root.path());
        }
        QCOMPARE(report.countedRecords(), 1);
        QCOMPARE(report.games().first().fileName, RecordFormat::fileName(day(0)));
        QCOMPARE(report.name(QStringLiteral("C")).asked, 1);
        QCOMPARE(report.name(QStringLiteral("AM")).asked, 0);
        QCOMPARE(report.name(QStringLiteral("EM")).asked, 0);
        QVERIFY(QFileInfo(folder + "/" + linked).isSymLink());
    }
};

QTEST_GUILESS_MAIN(TestProgressModel)
#include "test_progress_model.moc"
