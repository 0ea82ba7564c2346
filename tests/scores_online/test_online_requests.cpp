// What the online window sends: the addresses of the table pages with their
// values percent-encoded, and the upload text built from the record files.

#include "support/record_fixtures.h"

#include "scores_online/server_urls.h"
#include "records/record_reader.h"
#include "scores_online/upload_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

} // namespace

class TestOnlineRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void allScoresUrl_data();
    void allScoresUrl();
    void myScoresUrl_data();
    void myScoresUrl();
    void valuesComeBackWhole_data();
    void valuesComeBackWhole();
    void uploadPageUrl_data();
    void uploadPageUrl();
    void uploadTextJoinsFilesInNameOrder();
    void uploadTextOfRealRecords();
    void emptyFolderHasNoRecords();
    void missingFolderIsCreated();
    void completionMessage_data();
    void completionMessage();
    void formValueSize_data();
    void formValueSize();
    void batchesOfAFolder();
    void completionPagesAddedUp_data();
    void completionPagesAddedUp();
};

void TestOnlineRequests::allScoresUrl_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("training") << "http://127.0.0.1:8765" << "Training"
                              << QByteArray("http://127.0.0.1:8765/app/allhighscores.php?gamemode=Training");
    QTest::newRow("space encoded")
        << "http://127.0.0.1:8765" << "Reverse Training"
        << QByteArray("http://127.0.0.1:8765/app/allhighscores.php?gamemode=Reverse%20Training");
    QTest::newRow("base with slash") << "http://scores.example/" << "Knockout"
                                     << QByteArray("http://scores.example/app/allhighscores.php?gamemode=Knockout");
    QTest::newRow("base with a folder")
        << "https://example.org/quintara/" << "Knockout"
        << QByteArray("https://example.org/quintara/app/allhighscores.php?gamemode=Knockout");
}

void TestOnlineRequests::allScoresUrl()
{
    QFETCH(QString, base);
    QFETCH(QString, mode);
    QFETCH(QByteArray, expected);
    QCOMPARE(AllScoresUrl(QUrl(base), mode).toEncoded(), expected);
}

void TestOnlineRequests::myScoresUrl_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("query");

    QTest::newRow("plain") << "Anna" << "Training" << QByteArray("user=Anna&gamemode=Training");
    QTest::newRow("spaces") << "Anna Maria" << "Reverse Training"
                            << QByteArray("user=Anna%20Maria&gamemode=Reverse%20Training");
    QTest::newRow("ampersand and equals") << "Tom&Jerry=1" << "Knockout"
                                          << QByteArray("user=Tom%26Jerry%3D1&gamemode=Knockout");
    QTest::newRow("hash") << "#1 fan" << "Training" << QByteArray("user=%231%20fan&gamemode=Training");
    QTest::newRow("plus and percent") << "a+b%20" << "Training"
                                      << QByteArray("user=a%2Bb%2520&gamemode=Training");
    QTest::newRow("non-ASCII as UTF-8") << QString::fromUtf8("Zoë Ωmega") << "Training"
                                        << QByteArray("user=Zo%C3%AB%20%CE%A9mega&gamemode=Training");
    QTest::newRow("empty name") << "" << "Training" << QByteArray("user=&gamemode=Training");
}

void TestOnlineRequests::myScoresUrl()
{
    QFETCH(QString, player);
    QFETCH(QString, mode);
    QFETCH(QByteArray, query);
    const QUrl url = MyScoresUrl(QUrl(QStringLiteral("http://127.0.0.1:8765")), player, mode);
    QCOMPARE(url.toEncoded(), "http://127.0.0.1:8765/app/myhighscores.php?" + query);
}

void TestOnlineRequests::valuesComeBackWhole_data()
{
    QTest::addColumn<QString>("player");
    QTest::newRow("ampersand") << "Tom&Jerry";
    QTest::newRow("hash and question mark") << "#1? fan";
    QTest::newRow("separator") << "a --- b";
    QTest::newRow("cyrillic") << QString::fromUtf8("Пётр");
    QTest::newRow("emoji") << QString::fromUtf8("🎹 player");
}

void TestOnlineRequests::valuesComeBackWhole()
{
    // What a server decoding the query gets back.
    QFETCH(QString, player);
    const QUrl sent = QUrl::fromEncoded(
        MyScoresUrl(QUrl(QStringLiteral("http://h:1")), player, QStringLiteral("Reverse Training"))
            .toEncoded());
    const QUrlQuery query(sent);
    QCOMPARE(query.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded), player);
    QCOMPARE(query.queryItemValue(QStringLiteral("gamemode"), QUrl::FullyDecoded),
             QStringLiteral("Reverse Training"));
    QCOMPARE(sent.fragment(), QString());
}

void TestOnlineRequests::uploadPageUrl_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain") << "http://127.0.0.1:8765"
                           << QByteArray("http://127.0.0.1:8765/app/uploadscores.php");
    QTest::newRow("folder") << "http://example.org/q"
                            << QByteArray("http://example.org/q/app/uploadscores.php");
}

void TestOnlineRequests::uploadPageUrl()
{
    QFETCH(QString, base);
    QFETCH(QByteArray, expected);
    QCOMPARE(UploadPageUrl(QUrl(base)).toEncoded(), expected);
}

void TestOnlineRequests::uploadTextJoinsFilesInNameOrder()
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Knockout"));
    QVERIFY(QDir().mkpath(folder));
    // B ends with CR LF, A does not; "notes.txt" is no record.
    writeBytes(folder + QStringLiteral("/02012024100000.ats"), "b1\r\nb2\r\n");
    writeBytes(folder + QStringLiteral("/01012024100000.ats"), "a1\r\na2");
    writeBytes(folder + QStringLiteral("/notes.txt"), "not sent");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/Corrupted")));
    writeBytes(folder + QStringLiteral("/Corrupted/03012024100000.ats"), "quarantined");

    const UploadText upload = BuildUploadText(root.path(), GameMode::Knockout);
    QVERIFY(upload.ok());
    QVERIFY(!upload.folderCreated);
    QCOMPARE(upload.files,
             (QStringList{"01012024100000.ats", "02012024100000.ats"}));
    QCOMPARE(upload.text, QStringLiteral("a1\r\na2\r\nNEXTFILE\r\nb1\r\nb2\r\n\r\nNEXTFILE\r\n"));
}

void TestOnlineRequests::uploadTextOfRealRecords()
{
    QTemporaryDir root;
    constexpr GameMode mode = GameMode::ReverseTraining;
    const QString first = Fixture::writeGame(root.path(), mode, "07-03-2009 14:05:09", "Anna",
                                             {RecordFormat::totalScoreLine(50)});
    const QString second = Fixture::writeGame(root.path(), mode, "08-03-2009 09:00:00",
                                              QString::fromUtf8("Zoë"),
                                              {RecordFormat::totalScoreLine(70)}, 7);
    QByteArray expected;
    for (const QString& name : {first, second}) {
        QFile file(mode.folder(root.path()) + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        expected += file.readAll() + "\r\nNEXTFILE\r\n";
    }
    const UploadText upload = BuildUploadText(root.path(), mode);
    QCOMPARE(upload.files, (QStringList{first, second}));
    // Sent as stored: scrambled lines, byte for byte.
    QCOMPARE(upload.text.toUtf8(), expected);
    QVERIFY(upload.text.endsWith(QStringLiteral("\r\n\r\nNEXTFILE\r\n")));
}

void TestOnlineRequests::emptyFolderHasNoRecords()
{
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("Training"))));
    const UploadText upload = BuildUploadText(root.path(), GameMode::Training);
    QVERIFY(upload.files.isEmpty());
    QVERIFY(upload.text.isEmpty());
    QVERIFY(!upload.folderCreated);
}

void TestOnlineRequests::missingFolderIsCreated()
{
    QTemporaryDir root;
    const UploadText upload = BuildUploadText(root.path(), GameMode::ReverseTraining);
    QVERIFY(upload.folderCreated);
    QVERIFY(upload.files.isEmpty());
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("Reverse Training"))).isDir());
}

void TestOnlineRequests::completionMessage_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("lines");

    QTest::newRow("two lines then stats") << "Records received: 2<br>New scores: 2ENDOFSTATS<p>x</p>"
                                          << "Records received: 2\r\nNew scores: 2";
    QTest::newRow("upper case breaks") << "a<BR>b<BR>ENDOFSTATS" << "a\r\nb\r\n";
    QTest::newRow("no ENDOFSTATS: all of it") << "a<br>b<p>c</p>" << "a\r\nb<p>c</p>";
    QTest::newRow("first ENDOFSTATS counts") << "aENDOFSTATSbENDOFSTATS" << "a";
    QTest::newRow("other break forms stay") << "a<br/>b<Br>c" << "a<br/>b<Br>c";
    QTest::newRow("empty") << "" << "";
}

void TestOnlineRequests::completionMessage()
{
    QFETCH(QString, body);
    QFETCH(QString, lines);
    QCOMPARE(CompletionMessageLines(body), lines);
}

void TestOnlineRequests::formValueSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("size");

    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("kept as they are") << "az AZ 09*-._" << qint64(12);
    QTest::newRow("escaped ASCII") << "&=+%/" << qint64(15);
    QTest::newRow("CR LF") << "a\r\nb" << qint64(8);
    QTest::newRow("lone LF and CR, sent as CR LF") << "a\nb\rc" << qint64(15);
    QTest::newRow("two-byte UTF-8") << QString::fromUtf8("\xc3\xab") << qint64(6);
    QTest::newRow("three-byte UTF-8") << QString::fromUtf8("\xe6\x9d\x8e") << qint64(9);
    QTest::newRow("four-byte UTF-8") << QString::fromUtf8("\xf0\x9f\x8e\xb9") << qint64(12);
}

// The bytes a value takes in a form body as a browser encodes it: letters,
// digits and "*-._" as they are, a space as "+", every other UTF-8 byte as
// %XX, every line break as CR LF.
void TestOnlineRequests::formValueSize()
{
    QFETCH(QString, text);
    QFETCH(qint64, size);
    QCOMPARE(FormValueSize(text), size);
}

// Records read a batch at a time, the batch closed before the record that
// would pass its size; files that are no record to send passed over.
void TestOnlineRequests::batchesOfAFolder()
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Knockout"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray record(100, 'a');  // 100 bytes, 120 with its separator
    for (const char* name : {"01012024100000.ats", "02012024100000.ats", "03012024100000.ats",
                             "05012024100000.ats", "06012024100000.ats"})
        writeBytes(folder + QLatin1Char('/') + QLatin1String(name), record);
    writeBytes(folder + QStringLiteral("/04012024100000.ats"), "x");
    QVERIFY(QFile::resize(folder + QStringLiteral("/04012024100000.ats"), MaxRecordBytes + 1));
    QVERIFY(QFile::link(folder + QStringLiteral("/01012024100000.ats"), folder + QStringLiteral("/07012024100000.ats")));

    UploadBatches batches(root.path(), GameMode::Knockout, 250);
    QCOMPARE(batches.files().size(), 7);
    QList<QStringList> taken;
    while (!batches.atEnd())
        taken << batches.next().files;
    QCOMPARE(taken, (QList<QStringList>{{"01012024100000.ats", "02012024100000.ats"},
                                        {"03012024100000.ats", "05012024100000.ats"},
                                        {"06012024100000.ats"}}));
    QCOMPARE(batches.sent(), 5);
    QCOMPARE(batches.tooLarge(), QStringList{"04012024100000.ats"});
    QCOMPARE(batches.notRegular(), QStringList{"07012024100000.ats"});
    QVERIFY(batches.unreadableFile().isEmpty());

    // A record larger than a batch still goes, alone.
    UploadBatches single(root.path(), GameMode::Knockout, 10);
    QCOMPARE(single.next().files, QStringList{"01012024100000.ats"});
    const UploadText whole = BuildUploadText(root.path(), GameMode::Knockout);
    QCOMPARE(whole.text.count(QStringLiteral("NEXTFILE")), 5);
    QCOMPARE(whole.notSent, (QStringList{"04012024100000.ats", "07012024100000.ats"}));
}

void TestOnlineRequests::completionPagesAddedUp_data()
{
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("lines");

    QTest::newRow("one page as it came")
        << QStringList{"Records received: 2\r\nRecord 1: x: 3\r\nline two<p>more</p>"}
        << "Records received: 2\r\nRecord 1: x: 3\r\nline two<p>more</p>";
    QTest::newRow("counts summed, the other lines after")
        << QStringList{"Records received: 3\r\nNew scores stored: 2\r\nRejected: 1\r\nRecord 3: Double line!",
                       "Records received: 2\r\nNew scores stored: 2\r\nRejected: 0\r\n",
                       "Records received: 1\r\nNew scores stored: 0\r\nRejected: 1\r\nRecord 1: Data missing: 7"}
        << "Records received: 6\r\nNew scores stored: 4\r\nRejected: 2\r\nRecord 3: Double line!\r\n"
           "Record 1: Data missing: 7";
    QTest::newRow("a count met later joins the end of the counts")
        << QStringList{"A: 1", "B: 2\r\nA: 3"} << "A: 4\r\nB: 2";
}

void TestOnlineRequests::completionPagesAddedUp()
{
    QFETCH(QStringList, pages);
    QFETCH(QString, lines);
    CompletionTally tally;
    for (const QString& page : pages)
        tally.add(page);
    QCOMPARE(tally.pages(), pages.size());
    QCOMPARE(tally.lines(), lines);
}

QTEST_APPLESS_MAIN(TestOnlineRequests)
#include "test_online_requests.moc"
