// The practice log: one JSON line per session, appended safely to one file
// in the data root, read back with anything that is not a session passed
// over, and summed up per drill, item and key for Progress.
#include "practice/practice_figures.h"
#include "practice/practice_log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace PracticeLog;

namespace {

// A Patterns session whose player name holds quotes and non-ASCII letters, so the round trip
// through JSON must keep them. Its two results give item, key, steps, right, full and the times in
// milliseconds.
Session patterns()
{
    Session s;
    s.drill = QStringLiteral("Patterns");
    s.started = QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9));
    s.player = QStringLiteral("Zoë \"Z\" 李");
    s.tempoFrom = 80;
    s.tempoTo = 96;
    s.level = 2;
    // Eight steps carry seven times and four steps carry two, so there are fewer times than steps;
    // a line with more times than steps is rejected further down.
    s.results = {Result{QStringLiteral("oom-pah"), QStringLiteral("C"), 8, 7, 5, {-12, 8, 30, 0, -55, 60, 4}},
                 Result{QStringLiteral("oom-pah"), QStringLiteral("F"), 4, 2, 2, {10, -10}}};
    return s;
}

Session progressions()
{
    // Tempo and level are left at their defaults, so a session without them must also come back
    // equal.
    Session s;
    s.drill = QStringLiteral("Progressions");
    s.started = QDateTime(QDate(2026, 3, 8), QTime(8, 0, 0));
    s.player = QStringLiteral("Ada");
    s.results = {Result{QStringLiteral("i-iv-V7-i"), QStringLiteral("Gm"), 8, 6, 0, {900, 700, 800, 600, 650, 720, 810}}};
    return s;
}

// On failure the QTest macros record it and return from this helper only; the calling test then
// goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestPracticeLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sessionsComeBackAsWritten()
    {
        QTemporaryDir root;
        // The data root does not exist yet. Reading it gives no sessions, and the first append
        // must create it and report no error (an empty string).
        const QString dataRoot = root.filePath(QStringLiteral("not yet made"));
        QCOMPARE(read(dataRoot).sessions.size(), 0);
        QCOMPARE(append(dataRoot, patterns()), QString());
        QCOMPARE(append(dataRoot, progressions()), QString());
        QCOMPARE(filePath(dataRoot), dataRoot + QStringLiteral("/practice_log.jsonl"));
        const Reading reading = read(dataRoot);
        // Equality of whole sessions checks every field after the round trip, in the order they
        // were appended.
        QCOMPARE(reading.sessions, (QList<Session>{patterns(), progressions()}));
        QCOMPARE(reading.skippedLines, 0);
        QVERIFY(reading.error.isEmpty());
        // One line each, in English whatever the language shown.
        QFile file(filePath(dataRoot));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each session ends in a newline, so two lines split into three parts, the last one empty.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("{\"drill\":\"Patterns\""));
        QVERIFY(lines[1].contains("\"item\":\"i-iv-V7-i\",\"key\":\"Gm\""));
        QVERIFY(lines[2].isEmpty());
    }

    // What is not a session this program writes is passed over and counted;
    // the sessions around it still count.
    void otherLinesArePassedOver_data()
    {
        QTest::addColumn<QByteArray>("line");
        // lineOf gives one serialised session with no newline. Each row below copies it and
        // changes one piece, so only that change makes the line invalid.
        const QByteArray good = lineOf(patterns());
        auto edited = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };
        QTest::newRow("not JSON") << QByteArray("hello");
        QTest::newRow("an array") << QByteArray("[1,2]");
        QTest::newRow("no version") << edited("\"v\":1", "\"w\":1");
        QTest::newRow("a later version") << edited("\"v\":1", "\"v\":2");
        QTest::newRow("unknown drill") << edited("\"Patterns\"", "\"Focus\"");
        QTest::newRow("unknown item") << edited("oom-pah", "polka");
        QTest::newRow("progression as a pattern") << edited("oom-pah", "I-IV-V7-I");
        QTest::newRow("unknown key") << edited("\"key\":\"F\"", "\"key\":\"H\"");
        QTest::newRow("right above steps") << edited("\"right\":7", "\"right\":9");
        QTest::newRow("full above right") << edited("\"full\":5", "\"full\":8");
        QTest::newRow("negative steps") << edited("\"steps\":4", "\"steps\":-4");
        QTest::newRow("fractional steps") << edited("\"steps\":4", "\"steps\":4.5");
        QTest::newRow("steps as text") << edited("\"steps\":4", "\"steps\":\"4\"");
        QTest::newRow("more times than steps") << edited("[10,-10]", "[10,-10,1,1,1]");
        QTest::newRow("a time out of range") << edited("[10,-10]", "[10,-99999]");
        QTest::newRow("bad date") << edited("2026-03-07T14:05:09", "yesterday");
        QTest::newRow("no tempo") << edited("\"tempo\":[80,96],", "");
        QTest::newRow("player a number") << edited("\"player\":\"Zo", "\"player\":7,\"x\":\"Zo");
        QTest::newRow("results not a list") << edited("\"results\":[", "\"results\":{\"a\":[").replace("]}", "]}}");
        // This is a well-formed JSON object, refused only because it is longer than MaxLineBytes.
        QTest::newRow("too long") << QByteArray("{\"pad\":\"") + QByteArray(MaxLineBytes + 10, 'x') + "\"}";
    }
    void otherLinesArePassedOver()
    {
        QFETCH(QByteArray, line);
        // The line is rejected on its own before it is put between two good lines.
        QVERIFY(!sessionOf(line).has_value());
        QTemporaryDir root;
        // The blank line after the bad one is passed over without being counted, so skippedLines
        // is still 1.
        writeFile(filePath(root.path()), lineOf(progressions()) + "\n" + line + "\n\n" + lineOf(patterns()) + "\n");
        const Reading reading = read(root.path());
        QCOMPARE(reading.sessions, (QList<Session>{progressions(), patterns()}));
        QCOMPARE(reading.skippedLines, 1);
    }

    // The log is written only as a regular file in the data root: a link or
    // a pipe of its name is refused (and a pipe never blocks the game), and
    // reading does not follow a link either.
    void onlyARegularFileIsWritten()
    {
        QTemporaryDir root;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("victim"));
        writeFile(target, "keep\n");
        // The log's name becomes a link to a file outside the data root. Append must refuse to
        // open it and leave the linked file's contents as they were.
        QVERIFY(QFile::link(target, filePath(root.path())));
        QVERIFY(append(root.path(), patterns()).contains(QStringLiteral("cannot open")));
        QFile victim(target);
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), QByteArray("keep\n"));
        QVERIFY(!read(root.path()).error.isEmpty());
        QCOMPARE(read(root.path()).sessions.size(), 0);

        QTemporaryDir pipeRoot;
        // If append or read opened this pipe in a blocking way they would wait for a partner that
        // never comes, and this test would hang instead of getting an error.
        QCOMPARE(::mkfifo(QFile::encodeName(filePath(pipeRoot.path())).constData(), 0600), 0);
        QVERIFY(!append(pipeRoot.path(), patterns()).isEmpty());
        QVERIFY(!read(pipeRoot.path()).error.isEmpty());
    }

    void aDataRootThatIsAFileIsTold()
    {
        QTemporaryDir root;
        const QString file = root.filePath(QStringLiteral("plain"));
        writeFile(file, "x");
        // The path given as the data root is a plain file, so no log can be made under it and
        // append must return an error text.
        QVERIFY(!append(file, patterns()).isEmpty());
    }

    // Per drill, item and key over every session: steps, right, full, the
    // sessions it was played in, and the mean and spread of the times.
    void figuresSumUpTheSessions()
    {
        Session second = patterns();
        second.results = {Result{QStringLiteral("oom-pah"), QStringLiteral("C"), 4, 4, 4, {20, 20, 20, 20}}};
        Session waltz = patterns();
        waltz.results = {Result{QStringLiteral("waltz"), QStringLiteral("C"), 3, 0, 0, {}}};
        // The input order is not the output order. The Progressions session comes first yet its
        // row is last, and waltz comes before oom-pah in the input.
        const QList<PracticeFigures::Row> rows = PracticeFigures::summarise({progressions(), waltz, patterns(), second});
        QStringList order;
        for (const auto& row : rows)
            order.append(row.item + QLatin1Char(' ') + row.key);
        QCOMPARE(order, (QStringList{"oom-pah C", "oom-pah F", "waltz C", "i-iv-V7-i Gm"}));
        const PracticeFigures::Row& c = rows[0];
        QCOMPARE(c.sessions, 2);
        // Sums over the two sessions for oom-pah C: steps 8+4, right 7+4, full 5+4.
        QCOMPARE(c.steps, 12);
        QCOMPARE(c.right, 11);
        QCOMPARE(c.full, 9);
        // Accuracy is right over steps and on-the-beat is full over steps: 11/12 and 9/12.
        QCOMPARE(c.accuracy(), 11.0 / 12.0);
        QCOMPARE(c.onTheBeat(), 9.0 / 12.0);
        // The seven times from the first session followed by the four from the second, eleven in
        // all; their sum is 115, so the mean is about 10.45 ms.
        const QList<int> times{-12, 8, 30, 0, -55, 60, 4, 20, 20, 20, 20};
        QCOMPARE(c.timing.count, times.size());
        double mean = 0;
        for (int t : times)
            mean += t;
        mean /= times.size();
        double squares = 0;
        for (int t : times)
            squares += (t - mean) * (t - mean);
        QCOMPARE(c.timing.meanMs, mean);
        // The spread is the sample standard deviation, dividing by count minus one.
        QVERIFY(qFuzzyCompare(c.timing.spreadMs, std::sqrt(squares / (times.size() - 1))));
        // Waltz has no times and no right answers out of 3 steps, so the count is 0 and the
        // accuracy is 0.
        QCOMPARE(rows[2].timing.count, 0);
        QCOMPARE(rows[2].accuracy(), 0.0);
        // A single time has a spread of 0, not the division by zero that count minus one would
        // give.
        QCOMPARE(PracticeFigures::timingOf({500}).spreadMs, 0.0);
    }
};

// Runs the tests with a non-GUI Qt application, since nothing here needs a window.
QTEST_GUILESS_MAIN(TestPracticeLog)
#include "test_practice_log.moc"
