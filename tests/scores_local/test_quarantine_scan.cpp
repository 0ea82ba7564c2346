// The scan of a game-mode folder and the quarantine folders: which files move
// where, the list file, nothing ever deleted, and the single pass giving the
// outcome of starting over after every record moved away.

#include "support/record_fixtures.h"
#include "support/resource_guard.h"

#include "records/pass_phrases.h"
#include "records/record_format.h"
#include "scores_local/quarantine.h"
#include "scores_local/ranking.h"
#include "records/record_reader.h"
#include "scores_local/score_scan.h"

#include <QDirIterator>
#include <QLocale>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Fixture;

namespace {

constexpr GameMode Training = GameMode::Training;

// Relative path -> content of every file under `folder`.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Subdirectories also takes in Corrupted and NoScore, and each key is relative to `folder`, so
    // snapshots of two different temporary roots can be compared directly.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

QStringList listLines(const QString& root, GameMode mode)
{
    // A missing list file reads as empty bytes, which ends up as an empty list below.
    const QByteArray list = readFile(mode.folder(root) + "/Corrupted/Filelist.txt");
    // Every list line ends in CR LF, so the split leaves one empty last piece. For example,
    // "a\r\nb\r\n" gives "a", "b", "" and then "a", "b". An empty file gives a single "" that is
    // dropped the same way.
    QStringList lines = QString::fromUtf8(list).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// File name and reason of each list line (date and time left out).
QStringList listEntries(const QString& root, GameMode mode)
{
    QStringList entries;
    // Fields are date --- time --- name --- reason, and section from index 2 keeps "name ---
    // reason". A line with no separator, such as a line already in the file, gives an empty
    // string.
    for (const QString& line : listLines(root, mode))
        entries << line.section(QStringLiteral(" --- "), 2);
    return entries;
}

// `passes` counts how often the folder was listed. `reads` counts every ReadRecord call across all
// passes.
struct RestartLoopOutcome
{
    QList<ScoreEntry> entries;
    int passes = 0;
    int reads = 0;
};

// The scan the slow way: after every record moved away, list the folder again
// and read everything from the first file on.
RestartLoopOutcome restartLoop(const QString& root, GameMode mode)
{
    RestartLoopOutcome outcome;
    const QString folder = mode.folder(root);
    // Only a pass that moves nothing returns. Entries gathered before a move are thrown away,
    // because the next pass reads from the first file again.
    for (;;) {
        ++outcome.passes;
        QList<ScoreEntry> entries;
        bool restart = false;
        for (const QString& file : RecordFiles(folder)) {
            ++outcome.reads;
            const RecordVerdict verdict = ReadRecord(folder, file, mode);
            // A record is moved the moment it is judged, and the listing it came from is
            // abandoned, since that listing still names the moved file.
            if (verdict.outcome == RecordVerdict::Outcome::Corrupted) {
                QuarantineCorrupted(root, file, mode, verdict.reason);
                restart = true;
                break;
            }
            if (verdict.outcome == RecordVerdict::Outcome::NoScore) {
                QuarantineNoScore(root, file, mode);
                restart = true;
                break;
            }
            entries << verdict.entry;
        }
        if (!restart) {
            outcome.entries = entries;
            return outcome;
        }
    }
}

// Ten records: seven that count (four of equal score, one unfinished),
// a foreign key, a double line and one without a score; Corrupted already
// holds an older file named like the double-line record.
void populateMixedFolder(const QString& root)
{
    // Anna, Bert, Clara and Emma each reach 90 points. Fred's four tens give 40, Gina has 200 and
    // Dirk 30. Dirk's game is the unfinished one because it gets no total-score line.
    const struct { const char* start; const char* player; QList<int> points; bool finished; } good[] = {
        {"01-05-2009 10:00:00", "Anna", {50, 40}, true},
        {"02-05-2009 10:00:00", "Bert", {90}, true},
        {"03-05-2009 10:00:00", "Clara", {50, 40}, true},
        {"05-05-2009 10:00:00", "Dirk", {30}, false},
        {"06-05-2009 10:00:00", "Emma", {90}, true},
        {"08-05-2009 10:00:00", "Fred", {10, 10, 10, 10}, true},
        {"10-05-2009 10:00:00", "Gina", {200}, true},
    };
    for (const auto& g : good) {
        QStringList lines = answers(g.start, g.points);
        if (g.finished)
            lines << RecordFormat::totalScoreLine(0);
        // The good records use pass phrase 4, and the others below use 5, 6 and 8, so the scan has
        // to handle several keys in one folder.
        writeGame(root, Training, g.start, g.player, lines, 4);
    }
    // The leading six bytes of a phrase-5 record are replaced by "beef\r\n". The scrambled header
    // stays, but its key-id line names no known key.
    writeFile(root + "/Training/" + nameAt("04-05-2009 10:00:00"),
              "beef\r\n" + scrambled(header(nameAt("04-05-2009 10:00:00"))).mid(6));
    // Two identical add-score lines in the same second make the record a double-line case.
    writeGame(root, Training, "07-05-2009 10:00:00", "Hans",
              {addScore("07-05-2009 10:00:05", 70), addScore("07-05-2009 10:00:05", 70)}, 6);
    // A record with only its header and no answers is a no-score case.
    writeGame(root, Training, "09-05-2009 10:00:00", "Ines", {}, 8);
    // This file shares its name with the Hans record, so moving that record must not overwrite it.
    writeFile(root + "/Training/Corrupted/" + nameAt("07-05-2009 10:00:00"), "an older record\r\n");
}

} // namespace

class TestQuarantineScan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Key ids must be ready before any fixture scrambles or any scan reads a record.
    void initTestCase() { InitKeyIds(); }

    void missingAndEmptyFolder();
    void movesAndListLines();
    void listLineFields();
    void keepsOlderSameNamedFile_data();
    void keepsOlderSameNamedFile();
    void recordPutBackIsSetAsideAgain();
    void unmovableRecordIsSkipped_data();
    void unmovableRecordIsSkipped();
    void singleReadGivesRestartLoopOutcome();
    void hostileFilesSetAside();
};

void TestQuarantineScan::missingAndEmptyFolder()
{
    QTemporaryDir root;
    // On an empty root, the first scan makes the game-mode folder and reports that it did.
    ScanResult scan = ScanGameMode(root.path(), GameMode::ReverseTraining);
    QVERIFY(scan.folderCreated);
    QVERIFY(QFileInfo(root.filePath("Reverse Training")).isDir());
    QCOMPARE(scan.totalEntries(), 0);
    QCOMPARE(TotalEntriesText(scan.totalEntries()), QStringLiteral("Total Entries: 0"));

    // Only "*.ats" files are records; a pipe of that name is not read (it would block).
    writeFile(root.filePath("Reverse Training/notes.txt"), "not a record");
    // A FIFO with no writer would block any open for reading, so this file must be judged by its
    // name or type without being read.
    QCOMPARE(::mkfifo(QFile::encodeName(root.filePath("Reverse Training/01012009000000.ats")), 0600), 0);
    scan = ScanGameMode(root.path(), GameMode::ReverseTraining);
    // The folder now exists, so this scan makes nothing.
    QVERIFY(!scan.folderCreated);
    QCOMPARE(scan.totalEntries(), 0);
    QCOMPARE(scan.corrupted.size(), 0);
    QVERIFY(QFile::exists(root.filePath("Reverse Training/notes.txt")));
}

void TestQuarantineScan::movesAndListLines()
{
    QTemporaryDir root;
    const QString good = writeGame(root.path(), Training, "01-06-2009 09:00:00", "Anna",
                                   answers("01-06-2009 09:00:00", {10, 20}), 1);
    const QString doubled = writeGame(root.path(), Training, "02-06-2009 09:00:00", "Bert",
                                      {addScore("02-06-2009 09:00:01", 5), addScore("02-06-2009 09:00:01", 5)});
    const QString empty = writeGame(root.path(), Training, "03-06-2009 09:00:00", "Clara", {});
    const QString foreign = nameAt("04-06-2009 09:00:00");
    writeFile(root.filePath("Training/" + foreign), "0bad\r\n");
    // A line already in the list file shows that the scan appends to it and does not replace it.
    writeFile(root.filePath("Training/Corrupted/Filelist.txt"), "an earlier line\r\n");

    const ScanResult scan = ScanGameMode(root.path(), Training);
    QCOMPARE(scan.entries.size(), 1);
    QCOMPARE(scan.entries[0].fileName, good);
    QCOMPARE(scan.totalEntries(), 1);
    QCOMPARE(scan.noScore, QStringList{empty});
    // Both corrupted records keep folder order: the 02-06 record comes before the 04-06 one.
    QCOMPARE(scan.corrupted.size(), 2);
    QCOMPARE(scan.corrupted[0].fileName, doubled);
    QCOMPARE(scan.corrupted[1].fileName, foreign);

    QCOMPARE(RecordFiles(root.filePath("Training")), QStringList{good});
    QCOMPARE(RecordFiles(root.filePath("Training/Corrupted")), (QStringList{doubled, foreign}));
    QCOMPARE(RecordFiles(root.filePath("Training/NoScore")), QStringList{empty});

    // Appended after the earlier line, one CR LF-ended line per record, in file order.
    const QByteArray list = readFile(root.filePath("Training/Corrupted/Filelist.txt"));
    QVERIFY(list.startsWith("an earlier line\r\n"));
    QVERIFY(list.endsWith("\r\n"));
    // Three CR LF and three '\n' mean every line break is a CR LF: the earlier line plus one per
    // moved record. The no-score record adds no line.
    QCOMPARE(list.count("\r\n"), 3);
    QCOMPARE(list.count('\n'), 3);
    // The leading empty entry is the earlier line, which has no " --- " separator.
    QCOMPARE(listEntries(root.path(), Training),
             (QStringList{QString(), doubled + " --- Double line!", foreign + " --- Key not found: 0bad"}));

    // A second scan finds nothing more to move.
    const ScanResult again = ScanGameMode(root.path(), Training);
    QCOMPARE(again.entries.size(), 1);
    QVERIFY(again.corrupted.isEmpty() && again.noScore.isEmpty());
    // The list file is byte for byte the same, so a scan with nothing to move writes nothing.
    QCOMPARE(readFile(root.filePath("Training/Corrupted/Filelist.txt")), list);
}

void TestQuarantineScan::listLineFields()
{
    const QDateTime now(QDate(2009, 3, 7), QTime(14, 5, 9));
    const QString line = QuarantineListLine(now, "07032009140509.ats", "Double line!");
    const QStringList fields = line.split(QStringLiteral(" --- "));
    QCOMPARE(fields.size(), 4);
    // The date field follows the system locale's short format, so the test builds the expected
    // text the same way instead of fixing it.
    QCOMPARE(fields[0], QLocale::system().toString(now.date(), QLocale::ShortFormat));
    QVERIFY2(fields[1].contains(QStringLiteral("05:09")), qPrintable(fields[1]));  // with seconds
    // The time field keeps its seconds but has no zone name.
    QVERIFY2(!fields[1].contains(now.timeZoneAbbreviation()), qPrintable(fields[1]));
    QCOMPARE(fields[2], QStringLiteral("07032009140509.ats"));
    QCOMPARE(fields[3], QStringLiteral("Double line!"));

    // A record whose stored name holds a line break still gives one list line.
    QCOMPARE(QuarantineListLine(now, "a.ats", "Filename (a.ats) not valid: x\r\ny").section(" --- ", 2),
             QStringLiteral("a.ats --- Filename (a.ats) not valid: x  y"));
}

void TestQuarantineScan::keepsOlderSameNamedFile_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::newRow("Corrupted") << "Corrupted";
    QTest::newRow("NoScore") << "NoScore";
}

void TestQuarantineScan::keepsOlderSameNamedFile()
{
    QFETCH(QString, subfolder);

    QTemporaryDir root;
    const QString start = QStringLiteral("12-08-2010 18:30:00");
    // In the Corrupted case, the second answer is timed a second before the first, which gives
    // "Timestamp corrupted!". The NoScore case has no answers at all.
    const QString name = subfolder == QLatin1String("Corrupted")
        ? writeGame(root.path(), Training, start, "Anna", {addScore("12-08-2010 18:30:02", 9), addScore("12-08-2010 18:30:01", 9)})
        : writeGame(root.path(), Training, start, "Anna", {});
    const QByteArray record = readFile(root.filePath("Training/" + name));
    const QString dir = root.filePath("Training/" + subfolder + "/");
    writeFile(dir + name, "the older file");
    // Both names are taken, so the file already holding `name` is expected to move to the next
    // free suffix, -2. The -1 file stays as it is.
    writeFile(dir + "12082010183000-1.ats", "an even older file");

    const ScanResult scan = ScanGameMode(root.path(), Training);
    QCOMPARE(scan.corrupted.size() + scan.noScore.size(), 1);
    QVERIFY(scan.skipped.isEmpty());
    // Moved at once; nothing lost.
    QVERIFY(!QFile::exists(root.filePath("Training/" + name)));
    QCOMPARE(readFile(dir + name), record);
    QCOMPARE(readFile(dir + "12082010183000-1.ats"), QByteArray("an even older file"));
    QCOMPARE(readFile(dir + "12082010183000-2.ats"), QByteArray("the older file"));
    if (subfolder == QLatin1String("Corrupted"))
        QCOMPARE(listEntries(root.path(), Training), QStringList{name + " --- Timestamp corrupted!"});
    else
        QVERIFY(!QFile::exists(root.filePath("Training/Corrupted/Filelist.txt")));
}

void TestQuarantineScan::recordPutBackIsSetAsideAgain()
{
    QTemporaryDir root;
    const QString name = nameAt("20-11-2011 08:00:00");
    writeFile(root.filePath("Training/" + name), "ffff\r\n");
    // The first scan moves the record to Corrupted. Copying it back then puts the same name in
    // both folders.
    ScanGameMode(root.path(), Training);
    QVERIFY(QFile::copy(root.filePath("Training/Corrupted/" + name), root.filePath("Training/" + name)));

    const ScanResult scan = ScanGameMode(root.path(), Training);
    QCOMPARE(scan.corrupted.size(), 1);
    // The copy that was already set aside now carries the -1 suffix, and the newly moved record
    // takes the plain name. Each move appends its own list line, so there are two.
    QCOMPARE(RecordFiles(root.filePath("Training/Corrupted")),
             (QStringList{"20112011080000-1.ats", name}));
    QCOMPARE(listEntries(root.path(), Training),
             (QStringList{name + " --- Key not found: ffff", name + " --- Key not found: ffff"}));
}

void TestQuarantineScan::unmovableRecordIsSkipped_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::newRow("Corrupted") << "Corrupted";
    QTest::newRow("NoScore") << "NoScore";
}

// The quarantine folder cannot be made (a file has its name): the record stays
// where it is, counts in no table, and the scan still reads what follows.
void TestQuarantineScan::unmovableRecordIsSkipped()
{
    QFETCH(QString, subfolder);

    QTemporaryDir root;
    const QString first = writeGame(root.path(), Training, "01-02-2012 10:00:00", "Anna",
                                    answers("01-02-2012 10:00:00", {5}));
    const QString stuck = subfolder == QLatin1String("Corrupted")
        ? writeGame(root.path(), Training, "02-02-2012 10:00:00", "Bert", {"ADDSCORE --- broken"})
        : writeGame(root.path(), Training, "02-02-2012 10:00:00", "Bert", {});
    const QString last = writeGame(root.path(), Training, "03-02-2012 10:00:00", "Clara",
                                   answers("03-02-2012 10:00:00", {7}));
    // A plain file with the quarantine folder's name stops that folder from being made.
    writeFile(root.filePath("Training/" + subfolder), "a file in the way");

    // The second round shows that a skipped record is judged and skipped again, not lost, and that
    // the blocking file is never touched.
    for (int round = 0; round < 2; ++round) {
        const ScanResult scan = ScanGameMode(root.path(), Training);
        QCOMPARE(scan.skipped, QStringList{stuck});
        QCOMPARE(scan.entries.size(), 2);
        QCOMPARE(scan.entries[0].fileName, first);
        QCOMPARE(scan.entries[1].fileName, last);
        QVERIFY(scan.corrupted.isEmpty() && scan.noScore.isEmpty());
        // totalEntries counts the skipped record along with the two accepted ones: 2 + 1 = 3.
        QCOMPARE(scan.totalEntries(), 3);
        QVERIFY(QFile::exists(root.filePath("Training/" + stuck)));
        QCOMPARE(readFile(root.filePath("Training/" + subfolder)), QByteArray("a file in the way"));
    }
}

void TestQuarantineScan::singleReadGivesRestartLoopOutcome()
{
    QTemporaryDir slow, fast;
    populateMixedFolder(slow.path());
    populateMixedFolder(fast.path());
    // Both roots start out identical, so any difference found later comes from the two ways of
    // scanning.
    QCOMPARE(snapshot(fast.path()), snapshot(slow.path()));

    const RestartLoopOutcome reference = restartLoop(slow.path(), Training);
    // Three records are moved (beef, Hans, Ines), and each move starts a new pass. If files are
    // listed in name order, the passes read 4, 6, 7 and 7 files.
    QCOMPARE(reference.passes, 4);  // three records moved away, then one whole pass
    QVERIFY(reference.reads > 10);

    const ScanResult scan = ScanGameMode(fast.path(), Training);
    QCOMPARE(scan.totalEntries(), 7);
    QCOMPARE(scan.entries.size(), reference.entries.size());
    for (qsizetype i = 0; i < scan.entries.size(); ++i) {
        QCOMPARE(scan.entries[i].fileName, reference.entries[i].fileName);
        QCOMPARE(scan.entries[i].shownName(), reference.entries[i].shownName());
        QCOMPARE(scan.entries[i].date, reference.entries[i].date);
        QCOMPARE(scan.entries[i].score, reference.entries[i].score);
    }
    // Dirk is the fourth accepted record by file name. His unfinished game is shown with "(*)".
    QCOMPARE(scan.entries[3].shownName(), QStringLiteral("Dirk (*)"));

    QCOMPARE(listEntries(fast.path(), Training), listEntries(slow.path(), Training));
    QCOMPARE(listEntries(fast.path(), Training),
             (QStringList{nameAt("04-05-2009 10:00:00") + " --- Key not found: beef",
                          nameAt("07-05-2009 10:00:00") + " --- Double line!"}));
    QCOMPARE(scan.noScore, QStringList{nameAt("09-05-2009 10:00:00")});

    QMap<QString, QByteArray> slowFiles = snapshot(slow.path());
    QMap<QString, QByteArray> fastFiles = snapshot(fast.path());
    // Each list line holds the time of its move, which differs between the two runs, so only the
    // file names and reasons of the list are compared.
    slowFiles.remove("Training/Corrupted/Filelist.txt");
    fastFiles.remove("Training/Corrupted/Filelist.txt");
    QCOMPARE(fastFiles.keys(), slowFiles.keys());
    QCOMPARE(fastFiles, slowFiles);
    // Per the keep-older rule, "an older record" now sits under -1, and the Hans record holds the
    // plain name.
    QVERIFY(fastFiles.contains("Training/Corrupted/07052009100000-1.ats"));

    // The table over the accepted records: seven ranked rows.
    const TopscoresTable table(scan.entries);
    QStringList players;
    for (int i = 0; i < TopscoresTable::VisibleRows; ++i)
        players << table.row(i).player;
    // Equal scores keep file order: Anna, Bert, Clara, Emma. Fred's 40 ranks above Dirk's 30, and
    // rows without a record show "-".
    QCOMPARE(players, (QStringList{"Gina", "Anna", "Bert", "Clara", "Emma", "Fred", "Dirk (*)", "-", "-", "-"}));
}

// Links, pipes and huge files under record names go to Corrupted as they
// are (a link stays a link, its target untouched; a huge file keeps every
// byte), and the scan never reads past the largest record.
void TestQuarantineScan::hostileFilesSetAside()
{
    // Targets are kept outside the scanned root, so the test can check that they are left
    // untouched.
    QTemporaryDir root, elsewhere;
    const QString folder = root.filePath("Training");
    const QString good = writeGame(root.path(), Training, "01-02-2012 10:00:00", "Anna",
                                   answers("01-02-2012 10:00:00", {5}));
    const QString linked = writeGame(elsewhere.path(), Training, "03-02-2012 10:00:00", "Bert",
                                     answers("03-02-2012 10:00:00", {9}));
    const QString linkedTarget = elsewhere.filePath("Training/" + linked);
    const QByteArray linkedBytes = readFile(linkedTarget);
    QVERIFY(QFile::link(linkedTarget, folder + "/" + linked));
    const QString zero = nameAt("02-02-2012 10:00:00");
    // A link to /dev/zero would yield bytes without end if it were read.
    QVERIFY(QFile::link("/dev/zero", folder + "/" + zero));
    const QString pipeLink = nameAt("04-02-2012 10:00:00");
    QCOMPARE(::mkfifo(QFile::encodeName(elsewhere.filePath("pipe")), 0600), 0);
    QVERIFY(QFile::link(elsewhere.filePath("pipe"), folder + "/" + pipeLink));
    const QString huge = nameAt("05-02-2012 10:00:00");
    writeFile(folder + "/" + huge, readFile(folder + "/" + good));
    // After the resize the file is 200,000,000 bytes long. Per the test's closing check, this is
    // more than the scan reads of any record.
    QVERIFY(QFile::resize(folder + "/" + huge, 200'000'000));  // sparse

    ScanResult scan;
    {
        // The scan is placed alone inside the guard's scope, so the guard covers ScanGameMode and
        // nothing else.
        const ResourceGuard guard("the scan of hostile files", 512, 60);
        scan = ScanGameMode(root.path(), Training);
    }
    QCOMPARE(scan.entries.size(), 1);
    QCOMPARE(scan.entries[0].fileName, good);
    QCOMPARE(scan.totalEntries(), 1);
    QVERIFY(scan.skipped.isEmpty());
    // Reasons come in file-name order: 02, 03, 04 and then 05 February.
    QCOMPARE(listEntries(root.path(), Training),
             (QStringList{zero + " --- Not a regular file", linked + " --- Not a regular file",
                          pipeLink + " --- Not a regular file", huge + " --- Record too large"}));

    const QString corrupted = folder + "/Corrupted/";
    // The move keeps the link itself, and it still points at /dev/zero.
    QCOMPARE(QFileInfo(corrupted + zero).symLinkTarget(), QStringLiteral("/dev/zero"));
    QCOMPARE(QFileInfo(corrupted + linked).symLinkTarget(), linkedTarget);
    // The target of the moved link still holds exactly the bytes it had before the scan.
    QCOMPARE(readFile(linkedTarget), linkedBytes);
    QVERIFY(QFileInfo(corrupted + pipeLink).isSymLink());
    QCOMPARE(QFileInfo(corrupted + huge).size(), qint64(200'000'000));
    QCOMPARE(RecordFiles(folder), QStringList{good});
}

QTEST_GUILESS_MAIN(TestQuarantineScan)
#include "test_quarantine_scan.moc"
