#include "records/line_scrambler.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"
#include "records/record_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

const char ChildArgument[] = "--write-record-and-wait";
const QDateTime Started(QDate(2009, 3, 7), QTime(14, 5, 9));

// Splits a record into its lines, checking that every line ends in CR LF,
// that nothing follows the last one and that no line holds a stray CR or LF.
QList<QByteArray> recordLines(const QString& path, bool* wellFormed)
{
    QFile file(path);
    *wellFormed = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.takeLast() != QByteArray())
        *wellFormed = false;  // something after the last LF
    for (QByteArray& line : lines) {
        if (!line.endsWith('\r'))
            *wellFormed = false;
        line.chop(1);
        if (line.contains('\r'))
            *wellFormed = false;
    }
    return lines;
}

QStringList unscrambled(const QList<QByteArray>& lines, const QString& passPhrase)
{
    QStringList plain;
    for (const QByteArray& line : lines)
        plain.append(UnscrambleLine(QString::fromLatin1(line), passPhrase));
    return plain;
}

QString childLine(int i)
{
    return RecordFormat::addScoreLine(Started.addSecs(i), "Cm7", i % 120, qint64(i) * 10);
}

const RecordWriter::Header ChildHeader{QStringLiteral("Killed"), GameMode::Training,
                                       QStringLiteral("Hardest (120)")};
const int ChildPassPhrase = 6;

// The child of the crash test: writes a record, reports each line once
// writeLine has returned, then waits for its parent (or for SIGKILL).
int runChild(const char* dataRoot, int lineCount)
{
    RecordWriter writer;
    if (!writer.open(QString::fromLocal8Bit(dataRoot), ChildHeader, ChildPassPhrase, Started, Started)) {
        std::fprintf(stderr, "%s\n", qPrintable(writer.errorString()));
        return 2;
    }
    for (int i = 1; i <= lineCount; ++i) {
        if (!writer.writeLine(childLine(i))) {
            std::fprintf(stderr, "%s\n", qPrintable(writer.errorString()));
            return 3;
        }
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    std::printf("done\n");
    std::fflush(stdout);
    std::getchar();  // returns when the parent closes the pipe
    return 0;
}

} // namespace

class TestRecordWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerAndEntriesReadBack_data();
    void headerAndEntriesReadBack();
    void sameSecondSameModeReplacesTheRecord();
    void missingFoldersAreCreated_data();
    void missingFoldersAreCreated();
    void openWhileOpenClosesTheFirstRecord();
    void failuresAreReported_data();
    void failuresAreReported();
    void passPhraseNumberOutOfRange();
    void writeWithoutRecord();
    void killedWriterLeavesCompleteLines_data();
    void killedWriterLeavesCompleteLines();
};

void TestRecordWriter::headerAndEntriesReadBack_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("difficulty");
    QTest::addColumn<int>("passPhraseNumber");
    QTest::addColumn<QDateTime>("now");

    QTest::newRow("Zoë, Training") << QString::fromUtf8("Zoë") << "Training" << "Hardest (120)" << 0
                                   << Started.addSecs(1);
    QTest::newRow("Łukasz, Knockout") << QString::fromUtf8("Łukasz") << "Knockout" << "Easy (48)" << 10
                                      << Started;
    QTest::newRow("李雷, Reverse Training") << QString::fromUtf8("李雷") << "Reverse Training"
                                            << "Starter (72)" << 5 << Started;
    QTest::newRow("name with separator") << "Ann --- Lee" << "Training" << "Hard (96)" << 3 << Started;
    QTest::newRow("empty name") << QString() << "Knockout" << "Hardest (120)" << 7 << Started;
    QTest::newRow("TIMESTAMP on the next day")
        << "Late" << "Training" << "Hardest (120)" << 9
        << QDateTime(QDate(2009, 3, 8), QTime(0, 0, 0));
}

void TestRecordWriter::headerAndEntriesReadBack()
{
    QFETCH(QString, player);
    QFETCH(QString, mode);
    QFETCH(QString, difficulty);
    QFETCH(int, passPhraseNumber);
    QFETCH(QDateTime, now);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDateTime started(QDate(2009, 3, 7), QTime(23, 59, 59));

    RecordWriter writer;
    QVERIFY2(writer.open(root.path(), {player, *GameMode::fromText(mode), difficulty}, passPhraseNumber, started, now),
             qPrintable(writer.errorString()));
    QVERIFY(writer.isOpen());
    QVERIFY(writer.errorString().isEmpty());
    QCOMPARE(writer.passPhrase(), PassPhrase(passPhraseNumber));
    const QString path = root.path() + "/" + mode + "/07032009235959.ats";
    QCOMPARE(QFileInfo(writer.filePath()).absoluteFilePath(), QFileInfo(path).absoluteFilePath());

    const QStringList header = {
        "07032009235959.ats",
        "USERNAME --- " + player,
        "TIMESTAMP --- " + RecordFormat::timestamp(now),
        "GAMEMODE --- " + mode,
        "DIFFICULTY --- " + difficulty,
    };

    // Readable by another reader while the game runs: a game stopped now
    // leaves exactly the six header lines.
    bool wellFormed = false;
    QList<QByteArray> lines = recordLines(path, &wellFormed);
    QVERIFY(wellFormed);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(QString::fromLatin1(lines.at(0)), KeyIds().at(passPhraseNumber));
    const QString phrase = GetPassPhrase(QString::fromLatin1(lines.at(0)));
    QCOMPARE(phrase, PassPhrase(passPhraseNumber));
    QCOMPARE(unscrambled(lines.mid(1), phrase), header);
    for (int i = 1; i < 6; ++i)
        QCOMPARE(lines.at(i).size(), 4 * header.at(i - 1).toUtf8().size());

    const QString entry = RecordFormat::addScoreLine(now, "Cm7", 29, 2500);
    const QString total = RecordFormat::totalScoreLine(2500);
    QVERIFY(writer.writeLine(entry));
    QVERIFY(writer.writeLine(total));
    writer.close();
    QVERIFY(!writer.isOpen());
    writer.close();  // harmless a second time

    lines = recordLines(path, &wellFormed);
    QVERIFY(wellFormed);
    QCOMPARE(lines.size(), 8);
    QCOMPARE(unscrambled(lines.mid(1), phrase), (header + QStringList{entry, total}));
}

void TestRecordWriter::sameSecondSameModeReplacesTheRecord()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());

    RecordWriter writer;
    QVERIFY(writer.open(root.path(), {"First", GameMode::Knockout, "Hardest (120)"}, 2, Started, Started));
    const QString firstPath = writer.filePath();
    for (int i = 1; i <= 3; ++i)
        QVERIFY(writer.writeLine(childLine(i)));
    writer.close();

    // Another mode in the same second has a record of its own.
    RecordWriter other;
    QVERIFY(other.open(root.path(), {"Other", GameMode::Training, "Easy (48)"}, 4, Started, Started));
    other.close();

    QVERIFY(writer.open(root.path(), {"Second", GameMode::Knockout, "Easy (48)"}, 8, Started, Started));
    QCOMPARE(writer.filePath(), firstPath);
    writer.close();

    bool wellFormed = false;
    const QList<QByteArray> lines = recordLines(firstPath, &wellFormed);
    QVERIFY(wellFormed);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(GetPassPhrase(QString::fromLatin1(lines.at(0))), PassPhrase(8));
    QCOMPARE(UnscrambleLine(QString::fromLatin1(lines.at(2)), PassPhrase(8)), QStringLiteral("USERNAME --- Second"));

    const QList<QByteArray> otherLines = recordLines(other.filePath(), &wellFormed);
    QVERIFY(wellFormed);
    QCOMPARE(UnscrambleLine(QString::fromLatin1(otherLines.at(2)), PassPhrase(4)), QStringLiteral("USERNAME --- Other"));
}

void TestRecordWriter::missingFoldersAreCreated_data()
{
    QTest::addColumn<QString>("subPath");

    QTest::newRow("mode folder missing") << QString();
    QTest::newRow("data root missing too") << "not/yet/there";
}

void TestRecordWriter::missingFoldersAreCreated()
{
    QFETCH(QString, subPath);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString root = subPath.isEmpty() ? temp.path() : temp.filePath(subPath);
    QVERIFY(!QFileInfo::exists(root + "/Reverse Training"));

    RecordWriter writer;
    QVERIFY2(writer.open(root, {"P", GameMode::ReverseTraining, "Hard (96)"}, 1, Started, Started),
             qPrintable(writer.errorString()));
    QVERIFY(QFileInfo(root + "/Reverse Training").isDir());
    QVERIFY(QFileInfo::exists(root + "/Reverse Training/07032009140509.ats"));
}

void TestRecordWriter::openWhileOpenClosesTheFirstRecord()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());

    RecordWriter writer;
    QVERIFY(writer.open(root.path(), {"A", GameMode::Training, "Hardest (120)"}, 1, Started, Started));
    const QString firstPath = writer.filePath();
    QVERIFY(writer.writeLine(childLine(1)));

    const QDateTime later = Started.addSecs(60);
    QVERIFY(writer.open(root.path(), {"B", GameMode::Knockout, "Hardest (120)"}, 2, later, later));
    QVERIFY(writer.filePath() != firstPath);
    QVERIFY(writer.writeLine(childLine(2)));
    writer.close();

    bool wellFormed = false;
    const QList<QByteArray> first = recordLines(firstPath, &wellFormed);
    QVERIFY(wellFormed);
    QCOMPARE(first.size(), 7);
    QCOMPARE(UnscrambleLine(QString::fromLatin1(first.at(6)), PassPhrase(1)), childLine(1));

    const QList<QByteArray> second = recordLines(writer.filePath(), &wellFormed);
    QVERIFY(wellFormed);
    QCOMPARE(second.size(), 7);
    QCOMPARE(UnscrambleLine(QString::fromLatin1(second.at(6)), PassPhrase(2)), childLine(2));
}

void TestRecordWriter::failuresAreReported_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("reason");

    QTest::newRow("data root is a regular file") << "root-is-file" << "Not a directory";
    QTest::newRow("read-only data root") << "read-only-root" << "Permission denied";
    QTest::newRow("read-only mode folder") << "read-only-mode" << "Permission denied";
    QTest::newRow("record name taken by a folder") << "name-is-folder" << "directory";
#ifdef Q_OS_UNIX
    QTest::newRow("record name is a pipe") << "name-is-pipe" << "pipe";
    QTest::newRow("record name is a link to a device") << "name-is-device-link" << "link";
#endif
}

void TestRecordWriter::failuresAreReported()
{
    QFETCH(QString, setup);
    QFETCH(QString, reason);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QString root = temp.path();
    const QString name = RecordFormat::fileName(Started);
    const QString modeFolder = root + "/Training";
    QString expectedPath = modeFolder;

    if (setup == "root-is-file") {
        root = temp.filePath("plain-file");
        QFile file(root);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        expectedPath = root;
    } else if (setup == "read-only-root" || setup == "read-only-mode") {
        const QString locked = setup == "read-only-root" ? root : modeFolder;
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther));
        QFile probe(locked + "/probe");
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("folder permissions do not apply to this user (root); the regular-file root covers creation failures");
        }
    } else if (setup == "name-is-folder") {
        QVERIFY(QDir().mkpath(modeFolder + "/" + name));
        expectedPath = modeFolder + "/" + name;
    } else if (setup == "name-is-pipe") {
#ifdef Q_OS_UNIX
        QVERIFY(QDir().mkpath(modeFolder));
        expectedPath = modeFolder + "/" + name;
        QCOMPARE(::mkfifo(QFile::encodeName(expectedPath).constData(), 0600), 0);
#endif
    } else if (setup == "name-is-device-link") {
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("no /dev/full here");
        QVERIFY(QDir().mkpath(modeFolder));
        expectedPath = modeFolder + "/" + name;
        QVERIFY(QFile::link("/dev/full", expectedPath));
    }

    RecordWriter writer;
    QVERIFY(!writer.open(root, {"P", GameMode::Training, "Hardest (120)"}, 0, Started, Started));
    QVERIFY(!writer.isOpen());
    const QString error = writer.errorString();
    QVERIFY2(error.contains(QDir::toNativeSeparators(expectedPath)), qPrintable(error));
    QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));

    // Later entries of the game fail quietly, keeping the reason.
    QVERIFY(!writer.writeLine(childLine(1)));
    QVERIFY(!writer.errorString().isEmpty());

    if (setup == "name-is-device-link")
        QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile()); // the device is untouched

    if (setup.startsWith("read-only"))
        QFile::setPermissions(setup == "read-only-root" ? root : modeFolder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestRecordWriter::passPhraseNumberOutOfRange()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    RecordWriter writer;
    for (int n : {-1, 11}) {
        QVERIFY(!writer.open(root.path(), {"P", GameMode::Training, "Hardest (120)"}, n, Started, Started));
        QVERIFY(!writer.isOpen());
        QVERIFY(writer.errorString().contains(QString::number(n)));
    }
    QVERIFY(!QFileInfo::exists(root.filePath("Training/07032009140509.ats")));
}

void TestRecordWriter::writeWithoutRecord()
{
    RecordWriter writer;
    QVERIFY(!writer.isOpen());
    writer.close();
    QVERIFY(!writer.writeLine("TOTALSCORE --- 1"));
    QVERIFY(!writer.errorString().isEmpty());
}

void TestRecordWriter::killedWriterLeavesCompleteLines_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("killAfter");

    // Killed while idle, every line written; and killed in the middle of a
    // stream of writes.
    QTest::newRow("killed while waiting") << 50 << 50;
    QTest::newRow("killed while writing") << 20000 << 200;
}

void TestRecordWriter::killedWriterLeavesCompleteLines()
{
    QFETCH(int, lineCount);
    QFETCH(int, killAfter);

    QTemporaryDir root;
    QVERIFY(root.isValid());

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {ChildArgument, root.path(), QString::number(lineCount)});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));

    // Read the child's reports until it has written enough lines.
    int reported = 0;
    QByteArray pending;
    while (reported < killAfter) {
        if (!child.waitForReadyRead(30000))
            break;
        pending += child.readAllStandardOutput();
        const qsizetype end = pending.lastIndexOf('\n');
        if (end < 0)
            continue;
        const QList<QByteArray> reports = pending.left(end).split('\n');
        pending = pending.mid(end + 1);
        for (const QByteArray& report : reports) {
            bool isNumber = false;
            const int i = report.toInt(&isNumber);
            if (isNumber)
                reported = i;
        }
    }
    QCOMPARE(child.state(), QProcess::Running);
    child.kill();  // SIGKILL: no chance to flush or close anything
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(reported >= killAfter, child.readAllStandardError().constData());

    const QString path = root.path() + "/Training/" + RecordFormat::fileName(Started);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Every line up to the last one reported is complete; lines the child
    // may have written after its last report are complete too, except at
    // most an unfinished tail.
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();  // the unfinished tail, or nothing after the last LF
    QVERIFY2(lines.size() >= 6 + reported, qPrintable(QString::number(lines.size())));
    if (lineCount == killAfter) {
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(lines.size(), 6 + lineCount);
    }

    const QString phrase = PassPhrase(ChildPassPhrase);
    QCOMPARE(GetPassPhrase(QString::fromLatin1(lines.at(0).chopped(1))), phrase);
    QCOMPARE(UnscrambleLine(QString::fromLatin1(lines.at(2).chopped(1)), phrase),
             QStringLiteral("USERNAME --- Killed"));
    for (int i = 1; i < lines.size() - 5; ++i) {
        const QByteArray& line = lines.at(5 + i);
        QVERIFY(line.endsWith('\r'));
        QCOMPARE(UnscrambleLine(QString::fromLatin1(line.chopped(1)), phrase), childLine(i));
    }
}

int main(int argc, char* argv[])
{
    if (argc == 4 && std::strcmp(argv[1], ChildArgument) == 0)
        return runChild(argv[2], std::atoi(argv[3]));

    QCoreApplication app(argc, argv);
    TestRecordWriter test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_record_writer.moc"
