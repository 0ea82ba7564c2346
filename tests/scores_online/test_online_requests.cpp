// What the online window sends: the addresses of the table pages with their
// values percent-encoded, and the upload text built from the record files.

#include "support/record_fixtures.h"

#include "scores_online/server_urls.h"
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

QTEST_APPLESS_MAIN(TestOnlineRequests)
#include "test_online_requests.moc"
