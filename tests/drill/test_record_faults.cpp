// Records survive what can happen to a game: the process killed at any
// moment, a data folder that cannot be written, a disk that fills up.
#include "support/engine_fixture.h"
#include "support/record_fixtures.h"

#include "drill/focus_store.h"

#include "records/record_reader.h"
#include "scores_local/score_scan.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/mount.h>
#include <unistd.h>

using namespace BassLayout;

namespace {

// A small tmpfs mounted on a temporary folder for one test, so that a disk
// fills up without filling the machine's. Mounting needs root.
class SmallDisk
{
public:
    explicit SmallDisk(const QByteArray& size) : m_target(QFile::encodeName(m_mountPoint.path()))
    {
        const QByteArray options = "size=" + size;
        m_mounted = ::geteuid() == 0
                    && ::mount("quintara-test", m_target.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_target.constData(), MNT_DETACH);
    }

    bool mounted() const { return m_mounted; }
    QString path() const { return m_mountPoint.path(); }

    // Writes a file of `blockSize` blocks until no more fits; false when the
    // file cannot be created.
    bool fill(int blockSize) const
    {
        QFile filler(QDir(path()).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(blockSize, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        return true;
    }

private:
    QTemporaryDir m_mountPoint;
    QByteArray m_target;
    bool m_mounted = false;
};

// Plays Training games one after another as fast as the engine allows, each
// with its own file name, until it is killed.
int playForever(const QString& dataRoot)
{
    EngineFixture f;
    f.e().setDataRoot(dataRoot);
    for (;;) {
        f.wallClock.time = f.wallClock.time.addSecs(1);
        f.e().start();
        f.ticks(100);
        while (!f.e().startEnabled()) {
            // A second apart: two equal answers in one second read as a doubled line.
            f.clock.advanceSeconds(0.7);
            f.wallClock.time = f.wallClock.time.addSecs(1);
            f.e().clickButton(buttonsNamed(f.e().AskedName()).value(0, 29));
            f.ticks(1);
        }
    }
}

// Answers every round a second after it is asked until the game ends.
void answerUntilTheGameEnds(EngineFixture& f)
{
    // A game of rounds ends after them: a few hundred answers at most.
    for (int answers = 0; !f.e().startEnabled(); ++answers) {
        QVERIFY2(answers < 1000, "the game ended after its rounds");
        f.clock.advanceSeconds(1.0);
        f.e().clickButton(buttonsNamed(f.e().AskedName()).value(0, 29));
        f.ticks(1);
    }
}

void playOneGame(EngineFixture& f)
{
    f.random.queue.append(0.5f);
    f.e().start();
    f.ticks(100);
    answerUntilTheGameEnds(f);
}

} // namespace

class TestRecordFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedGameLeavesReadableRecords()
    {
        QRandomGenerator random(20261213);
        int finished = 0, unfinished = 0, headerOnly = 0;
        for (int run = 0; run < 12; ++run) {
            QTemporaryDir root;
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--play-forever"), root.path()});
            QVERIFY2(child.waitForStarted(10000), "the game process did not start within 10 s");
            // Killed at a random moment once it writes: a busy machine may take
            // a while to start the process at all.
            const QString folder = QDir(root.path()).filePath(QStringLiteral("Training"));
            QDeadlineTimer started(20000);
            while (RecordFiles(folder).isEmpty() && !started.hasExpired())
                QTest::qSleep(5);
            QVERIFY2(!started.hasExpired(), "the game process wrote no record within 20 s");
            QTest::qSleep(30 + random.bounded(250));
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
            QVERIFY2(child.waitForFinished(10000), "the killed game process did not end within 10 s");

            const QStringList files = RecordFiles(folder);
            for (const QString& name : files) {
                const RecordVerdict verdict = ReadRecord(folder, name, GameMode::Training);
                QVERIFY2(verdict.outcome != RecordVerdict::Outcome::Corrupted,
                         qPrintable(name + QStringLiteral(": ") + verdict.reason));
                if (verdict.outcome == RecordVerdict::Outcome::NoScore)
                    ++headerOnly;
                else if (verdict.entry.finished)
                    ++finished;
                else
                    ++unfinished;
            }
        }
        qInfo("records after kills: %d finished, %d unfinished (*), %d header only", finished,
              unfinished, headerOnly);
        QVERIFY(finished > 0);
    }

    void unwritableDataFolderPlaysOnAndKeepsEarlierRecords()
    {
        EngineFixture f;
        playOneGame(f);
        const QString first = f.e().recordPath();
        const QByteArray before = [&] {
            QFile file(first);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(!before.isEmpty());

        // The mode folder taken away and replaced by a plain file: nothing can
        // be created there, even by root.
        const QString folder = QDir(f.dataRoot.path()).filePath(QStringLiteral("Knockout"));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.e().chooseGameMode(GameMode::Knockout);
        f.wallClock.time = f.wallClock.time.addSecs(60);
        f.e().start();
        QVERIFY(f.e().logText().startsWith(QStringLiteral("PREPARE TO START! (not recorded: ")));
        f.ticks(100);
        QCOMPARE(f.e().logText(), QStringLiteral("START!"));
        f.ticks(100);
        QVERIFY(f.e().startEnabled());
        QCOMPARE(f.e().logText(), QStringLiteral("Game Over, you played 0 rounds."));

        QFile file(first);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void fullDiskPlaysOnAndKeepsEarlierRecords()
    {
        const SmallDisk disk("96k");
        if (!disk.mounted())
            QSKIP("mounting a small tmpfs needs root");

        EngineFixture f;
        f.e().setDataRoot(disk.path());
        playOneGame(f);
        const QString first = f.e().recordPath();
        QFile firstFile(first);
        QVERIFY(firstFile.open(QIODevice::ReadOnly));
        const QByteArray before = firstFile.readAll();
        firstFile.close();

        // Fill what is left of the disk.
        QVERIFY(disk.fill(4096));

        f.wallClock.time = f.wallClock.time.addSecs(60);
        playOneGame(f); // cannot be recorded: the game still runs to its end
        QVERIFY(f.e().startEnabled());
        QVERIFY(f.e().logText().startsWith(QStringLiteral("TOTAL SCORE: ")));

        QVERIFY(firstFile.open(QIODevice::ReadOnly));
        QCOMPARE(firstFile.readAll(), before);
        const RecordVerdict verdict = ReadRecord(QFileInfo(first).absolutePath(),
                                                 QFileInfo(first).fileName(), GameMode::Training);
        QVERIFY(verdict.accepted());
    }

    void diskFillingUpMidGameToldOnce()
    {
        const SmallDisk disk("64k");
        if (!disk.mounted())
            QSKIP("mounting a small tmpfs needs root");

        EngineFixture f;
        f.e().setDataRoot(disk.path());
        f.random.queue.append(0.5f);
        f.e().start();
        QVERIFY(f.e().recording());
        // Fill the disk after the header.
        QVERIFY(disk.fill(1024));

        QStringList told;
        connect(&f.e(), &GameEngine::changed, this, [&] {
            if (f.e().logText().startsWith(QStringLiteral("This game is not being recorded"))
                && (told.isEmpty() || told.last() != f.e().logText()))
                told << f.e().logText();
        });
        f.ticks(100);
        answerUntilTheGameEnds(f);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QStringLiteral("No space left on device")), qPrintable(told.first()));
        QVERIFY(!f.e().recording());
        // The lines before the failure are whole: an unfinished game.
        const RecordVerdict verdict = ReadRecord(QFileInfo(f.e().recordPath()).absolutePath(),
                                                 QFileInfo(f.e().recordPath()).fileName(),
                                                 GameMode::Training);
        QVERIFY2(verdict.outcome != RecordVerdict::Outcome::Corrupted, qPrintable(verdict.reason));
    }

    void diskFillingUpKeepsFocusBoxesWhole()
    {
        const SmallDisk disk("64k");
        if (!disk.mounted())
            QSKIP("mounting a small tmpfs needs root");

        EngineFixture f;
        f.e().setDataRoot(disk.path());
        f.e().chooseGameMode(GameMode::Focus);
        f.e().start();
        const QString boxes = FocusStore::filePath(disk.path());
        const QByteArray kept = Fixture::readFile(boxes);
        QVERIFY(kept.contains("\"Ada\""));
        QVERIFY(disk.fill(1024));

        QStringList told;
        connect(&f.e(), &GameEngine::changed, this, [&] {
            const qsizetype at = f.e().logText().indexOf(QStringLiteral("(Focus boxes not kept: "));
            if (at >= 0 && (told.isEmpty() || told.last() != f.e().logText().mid(at)))
                told << f.e().logText().mid(at);
        });
        f.ticks(100);
        answerUntilTheGameEnds(f);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QStringLiteral("No space left on device")), qPrintable(told.first()));
        // What was kept before the disk filled is still there, whole.
        QCOMPARE(Fixture::readFile(boxes), kept);
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--play-forever") == 0)
        return playForever(QString::fromLocal8Bit(argv[2]));
    TestRecordFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_record_faults.moc"
