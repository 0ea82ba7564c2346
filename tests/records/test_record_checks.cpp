// The checks a record goes through before it counts in the local high scores:
// every reason a record is set aside for, the records that count, and the
// calendar arithmetic behind the answer-time check.

#include "support/record_fixtures.h"
#include "support/resource_guard.h"

#include "records/line_scrambler.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"
#include "scores_local/quarantine.h"
#include "records/record_reader.h"
#include "scores_local/score_scan.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Fixture;

namespace {

constexpr GameMode Training = GameMode::Training;
constexpr GameMode Knockout = GameMode::Knockout;
const QString F = QStringLiteral("07032009140509.ats");

QStringList withoutKeyword(QStringList lines, const QString& keyword)
{
    lines.removeIf([&](const QString& l) { return l.startsWith(keyword); });
    return lines;
}

QString unusedKeyId()
{
    for (int v = 0;; ++v) {
        const QString candidate = QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0'));
        if (!KeyIds().contains(candidate))
            return candidate;
    }
}

} // namespace

class TestRecordChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InitKeyIds(); }

    void rejectedWithReason_data();
    void rejectedWithReason();
    void counted_data();
    void counted();
    void gameRecordsAsWritten();
    void timestampToSeconds_data();
    void timestampToSeconds();
    void timestampsAcrossMonthEnd();
    void decodeMatchesUnscramble_data();
    void decodeMatchesUnscramble();
    void unreadableRecord();
    void onlyRegularFilesOfSaneSize_data();
    void onlyRegularFilesOfSaneSize();
};

void TestRecordChecks::rejectedWithReason_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    const QStringList h = header(F);
    const QString unknown = QStringLiteral("Unknown reason");
    const QByteArray keyLine = KeyIds().at(5).toLatin1() + "\r\n";

    QTest::newRow("empty file") << F << QByteArray() << "Input past end of file";
    QTest::newRow("key-id line only") << F << keyLine << "Input past end of file";
    const QString badKey = unusedKeyId();
    QTest::newRow("unknown key-id")
        << F << QByteArray(badKey.toLatin1() + "\r\n" + scrambled(h).mid(keyLine.size()))
        << "Key not found: " + badKey;
    QTest::newRow("first line not hex, alone")
        << F << QByteArray("hello world\r\n") << "Key not found: hello world";
    QTest::newRow("key-id with trailing space")
        << F << QByteArray(KeyIds().at(2).toLatin1() + " \r\n")
        << "Key not found: " + KeyIds().at(2) + " ";
    QTest::newRow("copied under another name")
        << "01012010101010.ats" << scrambled(h)
        << "Filename (01012010101010.ats) not valid: " + F;
    QTest::newRow("second line not decodable")
        << F << QByteArray(keyLine + "12345\r\n") << unknown;
    QTest::newRow("answer earlier than the one before")
        << F
        << scrambled(h + QStringList{addScore("07-03-2009 14:06:00", 50),
                                     addScore("07-03-2009 14:05:59", 40)})
        << "Timestamp corrupted!";
    QTest::newRow("answer dated before 1970")
        << F << scrambled(h + QStringList{addScore("31-12-1969 23:59:59", 10)})
        << "Timestamp corrupted!";
    QTest::newRow("same second, same points")
        << F
        << scrambled(h + QStringList{addScore("07-03-2009 14:06:00", 50),
                                     addScore("07-03-2009 14:06:00", 50)})
        << "Double line!";
    QTest::newRow("no USERNAME")
        << F << scrambled(withoutKeyword(h, "USERNAME") << addScore("07-03-2009 14:06:00", 5))
        << "Data missing";
    QTest::newRow("no TIMESTAMP")
        << F << scrambled(withoutKeyword(h, "TIMESTAMP") << addScore("07-03-2009 14:06:00", 5))
        << "Data missing";
    QTest::newRow("ADDSCORE of four pieces")
        << F << scrambled(h + QStringList{"ADDSCORE --- 07-03-2009 14:06:00 --- C --- 29"})
        << unknown;
    QTest::newRow("points not a number")
        << F << scrambled(h + QStringList{"ADDSCORE --- 07-03-2009 14:06:00 --- C --- 29 --- ten"})
        << unknown;
    QTest::newRow("no such day")
        << F << scrambled(h + QStringList{"ADDSCORE --- 31-02-2009 14:06:00 --- C --- 29 --- 10"})
        << unknown;
    QTest::newRow("date of another form")
        << F << scrambled(h + QStringList{"ADDSCORE --- 7-3-2009 14:06:00 --- C --- 29 --- 10"})
        << unknown;
    QTest::newRow("USERNAME without value") << F << scrambled(h + QStringList{"USERNAME"}) << unknown;
    QTest::newRow("TIMESTAMP without value") << F << scrambled(h + QStringList{"TIMESTAMP"}) << unknown;
    QTest::newRow("odd number of digits") << F << QByteArray(scrambled(h) + "abcdef\r\n") << unknown;
    QTest::newRow("not hex digits") << F << QByteArray(scrambled(h) + "zz12\r\n") << unknown;
    QTest::newRow("points total beyond 32 bits")
        << F
        << scrambled(h + QStringList{addScore("07-03-2009 14:06:00", 2147483647),
                                     addScore("07-03-2009 14:06:01", 1)})
        << unknown;
}

// Each record goes through a real scan: it must land in Corrupted, with its
// reason on the list line.
void TestRecordChecks::rejectedWithReason()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    writeFile(Training.folder(root.path()) + "/" + fileName, content);

    const ScanResult scan = ScanGameMode(root.path(), Training);
    QCOMPARE(scan.entries.size(), 0);
    QCOMPARE(scan.corrupted.size(), 1);
    QCOMPARE(scan.corrupted[0].fileName, fileName);
    QCOMPARE(scan.corrupted[0].reason, reason);
    QVERIFY(!QFile::exists(Training.folder(root.path()) + "/" + fileName));
    QCOMPARE(readFile(Training.folder(root.path()) + "/Corrupted/" + fileName), content);
    const QByteArray list = readFile(Training.folder(root.path()) + "/Corrupted/Filelist.txt");
    QVERIFY2(list.endsWith((" --- " + fileName + " --- " + reason + "\r\n").toUtf8()),
             list.constData());
    QCOMPARE(list.count("\r\n"), 1);
}

void TestRecordChecks::counted_data()
{
    QTest::addColumn<GameMode>("mode");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accepted");  // otherwise moved to NoScore
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("date");

    const QStringList h = header(F);
    const QString start = QStringLiteral("07-03-2009 14:05:09");
    const QString total = RecordFormat::totalScoreLine(999);

    QTest::newRow("finished Training")
        << Training << scrambled(h + answers(start, {40, 25, 0, 60}) << total) << true << 125
        << "Anna" << start;
    QTest::newRow("unfinished Training")
        << Training << scrambled(h + answers(start, {40, 25})) << true << 65 << "Anna (*)" << start;
    QTest::newRow("header lines only") << Training << scrambled(h) << false << 0 << "Anna (*)" << start;
    QTest::newRow("two misses in one second")
        << Training
        << scrambled(h + QStringList{addScore("07-03-2009 14:06:00", 0), addScore("07-03-2009 14:06:00", 0)})
        << false << 0 << "Anna (*)" << start;
    QTest::newRow("misses in one second, then an answer")
        << Training
        << scrambled(h + QStringList{addScore("07-03-2009 14:06:00", 0), addScore("07-03-2009 14:06:00", 0),
                                     addScore("07-03-2009 14:06:00", 30)} << total)
        << true << 30 << "Anna" << start;
    QTest::newRow("same second, other points")
        << Training
        << scrambled(h + QStringList{addScore("07-03-2009 14:06:00", 30), addScore("07-03-2009 14:06:00", 31)})
        << true << 61 << "Anna (*)" << start;
    QTest::newRow("total below 1") << Training << scrambled(h + answers(start, {5, -9}) << total)
                                   << false << -4 << "Anna" << start;
    QTest::newRow("points rounded half to even")
        << Training << scrambled(h + QStringList{"ADDSCORE --- 07-03-2009 14:06:00 --- C --- 29 --- 2.5",
                                                 "ADDSCORE --- 07-03-2009 14:06:01 --- C --- 29 --- 1.5"})
        << true << 4 << "Anna (*)" << start;
    QTest::newRow("Knockout: one per answer, TOTALSCORE not read")
        << Knockout << scrambled(h + answers(start, {0, 0, 0}) << RecordFormat::totalScoreLine(7))
        << true << 3 << "Anna" << start;
    QTest::newRow("Knockout header only") << Knockout << scrambled(h) << false << 0 << "Anna (*)" << start;
    QTest::newRow("game across the end of March")
        << Training
        << scrambled(h + QStringList{addScore("31-03-2009 23:59:58", 10), addScore("01-04-2009 00:00:03", 20)})
        << true << 30 << "Anna (*)" << start;
    QTest::newRow("answers after 2038")
        << Training
        << scrambled(header(F, "Anna", "01-06-2040 12:00:00")
                     + QStringList{addScore("01-06-2040 12:00:01", 10), addScore("01-06-2040 12:00:02", 10)})
        << true << 20 << "Anna (*)" << "01-06-2040 12:00:00";
    QTest::newRow("name cut at the separator")
        << Training << scrambled(header(F, "Anna --- Admin") + answers(start, {9}) << total) << true << 9
        << "Anna" << start;
    QTest::newRow("name in any script")
        << Training << scrambled(header(F, QStringLiteral("Zoë Łukasz 李")) + answers(start, {9}) << total)
        << true << 9 << QStringLiteral("Zoë Łukasz 李") << start;
    QTest::newRow("name in Windows-1252, as older versions wrote it")
        << Training
        << QByteArray(scrambled(h + answers(start, {9}) << total)
                      + scrambledBytesLine("USERNAME --- Zo\xEB \x80uro"))
        << true << 9 << QStringLiteral("Zoë €uro") << start;
    QTest::newRow("last USERNAME counts")
        << Training << scrambled(h + QStringList{RecordFormat::userNameLine("Bert")} + answers(start, {9}))
        << true << 9 << "Bert (*)" << start;
    QTest::newRow("two TIMESTAMP entries: the first counts")
        << Training
        << scrambled(h + QStringList{RecordFormat::timestampLine(at("08-03-2009 10:00:00"))} + answers(start, {9}))
        << true << 9 << "Anna (*)" << start;
    QTest::newRow("unknown keyword ignored")
        << Training << scrambled(h + QStringList{"BONUS --- 500"} + answers(start, {9})) << true << 9
        << "Anna (*)" << start;
    QTest::newRow("blank last line") << Training << QByteArray(scrambled(h + answers(start, {9})) + "\r\n")
                                     << true << 9 << "Anna (*)" << start;
    QTest::newRow("LF line ends")
        << Training << QByteArray(scrambled(h + answers(start, {9})).replace("\r\n", "\n")) << true << 9
        << "Anna (*)" << start;
}

void TestRecordChecks::counted()
{
    QFETCH(GameMode, mode);
    QFETCH(QByteArray, content);
    QFETCH(bool, accepted);
    QFETCH(int, score);
    QFETCH(QString, shownName);
    QFETCH(QString, date);

    const RecordVerdict verdict = CheckRecord(content, F, mode);
    QCOMPARE(verdict.reason, QString());
    QCOMPARE(verdict.outcome,
             accepted ? RecordVerdict::Outcome::Accepted : RecordVerdict::Outcome::NoScore);
    QCOMPARE(verdict.entry.score, score);
    QCOMPARE(verdict.entry.shownName(), shownName);
    QCOMPARE(verdict.entry.date, date);
    QCOMPARE(verdict.entry.fileName, F);

    QTemporaryDir root;
    writeFile(mode.folder(root.path()) + "/" + F, content);
    const ScanResult scan = ScanGameMode(root.path(), mode);
    QCOMPARE(scan.corrupted.size(), 0);
    if (accepted) {
        QCOMPARE(scan.entries.size(), 1);
        QCOMPARE(scan.entries[0].score, score);
        QCOMPARE(scan.totalEntries(), 1);
    } else {
        QCOMPARE(scan.entries.size(), 0);
        QCOMPARE(scan.noScore, QStringList{F});
        QCOMPARE(readFile(mode.folder(root.path()) + "/NoScore/" + F), content);
        QVERIFY(!QFile::exists(mode.folder(root.path()) + "/Corrupted/Filelist.txt"));
        QCOMPARE(scan.totalEntries(), 0);
    }
}

// Records written by the game's own writer, as a finished and a stopped game.
void TestRecordChecks::gameRecordsAsWritten()
{
    QTemporaryDir root;
    const QString start = QStringLiteral("28-02-2041 23:59:50");
    const QString finished = writeGame(root.path(), Training, start, "Clara",
                                       answers(start, {120, 80, 0, 95}) << RecordFormat::totalScoreLine(295), 0);
    const QString stopped = writeGame(root.path(), Training, "01-03-2041 00:10:00", "Dirk",
                                      answers("01-03-2041 00:10:00", {70}), 10);

    RecordVerdict v = ReadRecord(Training.folder(root.path()), finished, Training);
    QVERIFY(v.accepted());
    QCOMPARE(v.entry.score, 295);
    QCOMPARE(v.entry.shownName(), QStringLiteral("Clara"));
    QVERIFY(v.entry.finished);
    QCOMPARE(v.entry.date, start);

    v = ReadRecord(Training.folder(root.path()), stopped, Training);
    QVERIFY(v.accepted());
    QCOMPARE(v.entry.score, 70);
    QCOMPARE(v.entry.shownName(), QStringLiteral("Dirk (*)"));
    QVERIFY(!v.entry.finished);
}

void TestRecordChecks::timestampToSeconds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("seconds");

    QTest::newRow("start value") << "01-01-1970 00:00:00" << true << qint64(0);
    QTest::newRow("a game in 2009") << "07-03-2009 14:05:09" << true << qint64(1236434709);
    QTest::newRow("leap day") << "29-02-2012 23:59:59" << true << qint64(1330559999);
    QTest::newRow("past 32 bits") << "19-01-2038 03:14:08" << true << qint64(2147483648);
    QTest::newRow("2040") << "01-06-2040 12:00:00" << true << qint64(2222164800);
    QTest::newRow("end of 2099") << "31-12-2099 23:59:59" << true << qint64(4102444799);
    QTest::newRow("before 1970") << "31-12-1969 23:59:59" << true << qint64(-1);
    QTest::newRow("no leap day") << "29-02-2009 10:00:00" << false << qint64(0);
    QTest::newRow("31 April") << "31-04-2009 10:00:00" << false << qint64(0);
    QTest::newRow("month 13") << "01-13-2009 10:00:00" << false << qint64(0);
    QTest::newRow("hour 24") << "07-03-2009 24:00:00" << false << qint64(0);
    QTest::newRow("short fields") << "7-3-2009 14:05:09" << false << qint64(0);
    QTest::newRow("slashes") << "07/03/2009 14:05:09" << false << qint64(0);
    QTest::newRow("letter") << "07-03-2009 14:05:0x" << false << qint64(0);
    QTest::newRow("trailing text") << "07-03-2009 14:05:09 " << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("other digits") << QStringLiteral("٠٧-03-2009 14:05:09") << false << qint64(0);
}

void TestRecordChecks::timestampToSeconds()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, seconds);

    const std::optional<qint64> result = TimestampToSeconds(text);
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, seconds);
}

void TestRecordChecks::timestampsAcrossMonthEnd()
{
    // The 31st and the following 1st are one day apart, not the same day.
    QCOMPARE(*TimestampToSeconds(u"01-04-2009 00:00:00") - *TimestampToSeconds(u"31-03-2009 23:59:59"), qint64(1));
    QCOMPARE(*TimestampToSeconds(u"01-01-2010 00:00:00") - *TimestampToSeconds(u"31-12-2009 00:00:00"), qint64(86400));
    QCOMPARE(*TimestampToSeconds(u"01-03-2012 00:00:00") - *TimestampToSeconds(u"28-02-2012 00:00:00"), qint64(2 * 86400));
}

void TestRecordChecks::decodeMatchesUnscramble_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("phrase");

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("one byte") << "K" << 1;
    QTest::newRow("16 bytes") << "0123456789abcdef" << 2;
    QTest::newRow("17 bytes") << "0123456789abcdefg" << 7;
    QTest::newRow("ADDSCORE") << addScore("07-03-2009 14:05:09", 105, "Bbm") << 10;
    QTest::newRow("non-ASCII") << QStringLiteral("USERNAME --- Zoë Łukasz 李") << 4;
}

void TestRecordChecks::decodeMatchesUnscramble()
{
    QFETCH(QString, text);
    QFETCH(int, phrase);

    const QString line = ScrambleLine(text, PassPhrase(phrase));
    const std::optional<QString> decoded = DecodeRecordLine(line.toLatin1(), PassPhrase(phrase));
    QVERIFY(decoded.has_value());
    QCOMPARE(*decoded, text);
    QCOMPARE(*decoded, UnscrambleLine(line, PassPhrase(phrase)));
    QCOMPARE(*DecodeRecordLine(line.toUpper().toLatin1(), PassPhrase(phrase)), text);
    if (!line.isEmpty()) {
        QVERIFY(!DecodeRecordLine(line.chopped(1).toLatin1(), PassPhrase(phrase)));
        QVERIFY(!DecodeRecordLine(line.chopped(2).toLatin1(), PassPhrase(phrase)));
    }
}

// A record that vanished (or cannot be opened) between the listing and the
// reading is set aside with "Unknown reason"; it cannot be moved either.
void TestRecordChecks::unreadableRecord()
{
    QTemporaryDir root;
    QDir().mkpath(Training.folder(root.path()));
    const RecordVerdict verdict = ReadRecord(Training.folder(root.path()), F, Training);
    QVERIFY(verdict.readFailed);
    QCOMPARE(verdict.outcome, RecordVerdict::Outcome::Corrupted);
    QCOMPARE(verdict.reason, QStringLiteral("Unknown reason"));
    QVERIFY(!QuarantineCorrupted(root.path(), F, Training, verdict.reason));
    QVERIFY(!QFile::exists(Training.folder(root.path()) + "/Corrupted/Filelist.txt"));
}

void TestRecordChecks::onlyRegularFilesOfSaneSize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");  // empty: read and checked as a record

    QTest::newRow("a record") << "record" << "";
    QTest::newRow("exactly the largest size") << "at limit" << "Key not found: 0bad";
    QTest::newRow("one byte more") << "past limit" << "Record too large";
    QTest::newRow("200 MB") << "huge" << "Record too large";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << "Not a regular file";
    QTest::newRow("link to a record") << "link to record" << "Not a regular file";
    QTest::newRow("link to a pipe") << "link to pipe" << "Not a regular file";
    QTest::newRow("dangling link") << "dangling link" << "Not a regular file";
    QTest::newRow("pipe") << "pipe" << "Not a regular file";
    QTest::newRow("folder") << "folder" << "Not a regular file";
}

// Whatever lies under a record's name, the reader neither blocks nor reads
// more than the largest record; links are never followed.
void TestRecordChecks::onlyRegularFilesOfSaneSize()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir root;
    const QString folder = Training.folder(root.path());
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/" + F;
    const QByteArray native = QFile::encodeName(path);
    const QString elsewhere = root.filePath("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    auto sized = [&](qint64 size) {
        writeFile(path, "0bad\r\n");
        QVERIFY(QFile::resize(path, size));  // sparse: no disk, no time
    };
    if (kind == "record") {
        QCOMPARE(writeGame(root.path(), Training, "07-03-2009 14:05:09", "Anna",
                           answers("07-03-2009 14:05:09", {50})),
                 F);
    } else if (kind == "at limit") {
        sized(MaxRecordBytes);
    } else if (kind == "past limit") {
        sized(MaxRecordBytes + 1);
    } else if (kind == "huge") {
        sized(200'000'000);
    } else if (kind == "link to /dev/zero") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "link to record") {
        const QString name = writeGame(root.path(), Training, "07-03-2009 14:05:09", "Anna",
                                       answers("07-03-2009 14:05:09", {50}));
        QVERIFY(QFile::rename(folder + "/" + name, elsewhere + "/" + name));
        QVERIFY(QFile::link(elsewhere + "/" + name, path));
    } else if (kind == "link to pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(elsewhere + "/pipe"), 0600), 0);
        QVERIFY(QFile::link(elsewhere + "/pipe", path));
    } else if (kind == "dangling link") {
        QVERIFY(QFile::link(elsewhere + "/gone.ats", path));
    } else if (kind == "pipe") {
        QCOMPARE(::mkfifo(native, 0600), 0);
    } else {
        QVERIFY(QDir().mkpath(path));
    }

    const ResourceGuard guard("reading a record file", 512, 60);
    const RecordVerdict verdict = ReadRecord(folder, F, Training);
    QVERIFY(ResourceGuard::peakResidentKiB() < 256 * 1024);
    QVERIFY(!verdict.readFailed);
    if (reason.isEmpty()) {
        QVERIFY(verdict.accepted());
        QCOMPARE(verdict.entry.score, 50);
    } else {
        QCOMPARE(verdict.outcome, RecordVerdict::Outcome::Corrupted);
        QCOMPARE(verdict.reason, reason);
    }
    const RecordFile file = ReadRecordFile(path);
    QCOMPARE(file.read(), reason.isEmpty() || kind == "at limit");
    if (kind == "at limit")
        QCOMPARE(file.content.size(), MaxRecordBytes);
    if (!file.read())
        QVERIFY(file.content.isEmpty());
}

QTEST_GUILESS_MAIN(TestRecordChecks)
#include "test_record_checks.moc"
