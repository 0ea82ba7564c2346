// The server's text handling without a network: decoding of queries and form
// bodies, options, upload splitting and record checks, the table replies and
// the pages.

#include "database_url.h"
#include "form_decoding.h"
#include "http_server.h"
#include "pages.h"
#include "score_tables.h"
#include "server_options.h"
#include "upload_reader.h"
#include "upload_rules.h"
#include "http/upload_rate_limit.h"

#include "upload_fixtures.h"

#include "scores_local/ranking.h"

#include <QtTest>

#include <algorithm>
#include <random>

#include <sys/resource.h>

using Outcome = UploadedRecord::Outcome;

class TestServerText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void percentDecode_data();
    void percentDecode();
    void parseQuery();
    void formField();
    void listenAddress_data();
    void listenAddress();
    void databaseUrl_data();
    void databaseUrl();
    void options();
    void connectionsWithinFileLimit();
    void uploadRateLimit();
    void uploadClient_data();
    void uploadClient();
    void splitUpload();
    void uploadedRecord_data();
    void uploadedRecord();
    void uploadRules_data();
    void uploadRules();
    void storedScoreRules_data();
    void storedScoreRules();
    void contentKey();
    void timestampFromSeconds();
    void tableText();
    void rankedScoresGrowLikeAFreshRanking_data();
    void rankedScoresGrowLikeAFreshRanking();
    void replyFieldKeepsFourFields_data();
    void replyFieldKeepsFourFields();
    void completedPage();
    void homePageEscapes();
};

void TestServerText::percentDecode_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("plusIsSpace");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain") << QByteArray("Training") << false << true << QByteArray("Training");
    QTest::newRow("space") << QByteArray("Reverse%20Training") << false << true << QByteArray("Reverse Training");
    QTest::newRow("utf-8") << QByteArray("Zo%C3%AB") << false << true << QByteArray("Zo\xc3\xab");
    QTest::newRow("lower-case hex") << QByteArray("%0d%0a") << false << true << QByteArray("\r\n");
    QTest::newRow("plus in a query") << QByteArray("A+B") << false << true << QByteArray("A+B");
    QTest::newRow("plus in a form") << QByteArray("A+B") << true << true << QByteArray("A B");
    QTest::newRow("encoded plus in a form") << QByteArray("A%2BB") << true << true << QByteArray("A+B");
    QTest::newRow("nul byte") << QByteArray("a%00b") << false << true << QByteArray("a\0b", 3);
    QTest::newRow("bad digit") << QByteArray("%zz") << false << false << QByteArray();
    QTest::newRow("cut at the end") << QByteArray("abc%4") << false << false << QByteArray();
    QTest::newRow("lone percent") << QByteArray("%") << false << false << QByteArray();
}

void TestServerText::percentDecode()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, plusIsSpace);
    QFETCH(bool, valid);
    QFETCH(QByteArray, expected);
    const std::optional<QByteArray> decoded = PercentDecode(input, plusIsSpace);
    QCOMPARE(decoded.has_value(), valid);
    if (valid)
        QCOMPARE(*decoded, expected);
}

void TestServerText::parseQuery()
{
    const std::optional<FormFields> fields =
        ParseQuery("user=Zo%C3%AB%20%26%20Co&gamemode=Reverse%20Training&&flag");
    QVERIFY(fields);
    QCOMPARE(FieldValue(*fields, QStringLiteral("user")), QStringLiteral("Zoë & Co"));
    QCOMPARE(FieldValue(*fields, QStringLiteral("gamemode")), QStringLiteral("Reverse Training"));
    bool found = false;
    QCOMPARE(FieldValue(*fields, QStringLiteral("flag"), &found), QString());
    QVERIFY(found);
    FieldValue(*fields, QStringLiteral("missing"), &found);
    QVERIFY(!found);
    QVERIFY(!ParseQuery("gamemode=Training&user=%G1"));
    QVERIFY(ParseQuery("")->isEmpty());
}

void TestServerText::formField()
{
    bool found = false;
    std::optional<QByteArray> value =
        FormFieldBytes("other=1&uploaddata=AB%0D%0ANEXTFILE+x&submitbutton=Upload", "uploaddata", &found);
    QVERIFY(value && found);
    QCOMPARE(*value, QByteArray("AB\r\nNEXTFILE x"));
    value = FormFieldBytes("submitbutton=Upload", "uploaddata", &found);
    QVERIFY(value && !found);
    value = FormFieldBytes("uploaddata=%4", "uploaddata", &found);
    QVERIFY(!value);
    value = FormFieldBytes("uploaddata=ok&submitbutton=%G0", "uploaddata", &found);
    QVERIFY(!value);
}

void TestServerText::listenAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("default") << "127.0.0.1:8765" << true << "127.0.0.1" << 8765;
    QTest::newRow("any free port") << "localhost:0" << true << "localhost" << 0;
    QTest::newRow("ipv6") << "[::1]:80" << true << "::1" << 80;
    QTest::newRow("ipv6 without brackets") << "::1:80" << false << "" << 0;
    QTest::newRow("no port") << "127.0.0.1" << false << "" << 0;
    QTest::newRow("port too big") << "127.0.0.1:65536" << false << "" << 0;
    QTest::newRow("no host") << ":80" << false << "" << 0;
    QTest::newRow("not a number") << "host:http" << false << "" << 0;
}

void TestServerText::listenAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QString parsedHost;
    quint16 parsedPort = 1;
    QCOMPARE(ParseListenAddress(text, &parsedHost, &parsedPort), valid);
    if (valid) {
        QFETCH(QString, host);
        QFETCH(int, port);
        QCOMPARE(parsedHost, host);
        QCOMPARE(int(parsedPort), port);
    }
}

void TestServerText::databaseUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("environmentPassword");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("password");
    QTest::newRow("default sqlite") << "sqlite:" << "" << true << "sqlite:/data/scores.db" << "";
    QTest::newRow("sqlite path") << "sqlite:/tmp/x.db" << "" << true << "sqlite:/tmp/x.db" << "";
    QTest::newRow("sqlite url form") << "sqlite:///tmp/x.db" << "" << true << "sqlite:/tmp/x.db" << "";
    QTest::newRow("postgresql") << "postgresql://quintara:s%40cret@db.example:6543/scores" << ""
                                << true << "postgresql://quintara@db.example:6543/scores" << "s@cret";
    QTest::newRow("password from PGPASSWORD") << "postgres://u@localhost/scores" << "envpw" << true
                                              << "postgresql://u@localhost:5432/scores" << "envpw";
    QTest::newRow("url password wins") << "postgresql://u:urlpw@h/d" << "envpw" << true
                                       << "postgresql://u@h:5432/d" << "urlpw";
    QTest::newRow("no database name") << "postgresql://u:pw@h:5432/" << "" << false << "" << "";
    QTest::newRow("unknown kind") << "mysql://u:pw@h/d" << "" << false << "" << "";
}

void TestServerText::databaseUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, environmentPassword);
    QFETCH(bool, valid);
    QString error;
    const std::optional<DatabaseUrl> parsed =
        DatabaseUrl::parse(url, QStringLiteral("/data/scores.db"), environmentPassword, &error);
    QCOMPARE(parsed.has_value(), valid);
    if (!valid) {
        QVERIFY(!error.isEmpty());
        QVERIFY(!error.contains(QLatin1String("pw")));  // the password is not repeated
        return;
    }
    QFETCH(QString, display);
    QFETCH(QString, password);
    QCOMPARE(parsed->displayText(), display);
    QCOMPARE(parsed->password, password);
    if (!password.isEmpty())
        QVERIFY(!parsed->displayText().contains(password));
}

void TestServerText::options()
{
    const QString db = QStringLiteral("/d/scores.db");
    ParsedOptions parsed = ParseServerOptions({QStringLiteral("quintara-server")}, db, QString());
    QVERIFY(parsed.options);
    QCOMPARE(parsed.options->host, QStringLiteral("127.0.0.1"));
    QCOMPARE(parsed.options->port, quint16(8765));
    QCOMPARE(parsed.options->database.path, db);
    QCOMPARE(parsed.options->maxUploadBytes, std::uint64_t(16 * 1024 * 1024));
    QCOMPARE(parsed.options->readSeconds, 10);
    // Far above the idle clients a server meets: 500 of them must not fill it.
    QCOMPARE(parsed.options->maxConnections, 2048);

    parsed = ParseServerOptions({QStringLiteral("s"), QStringLiteral("--listen"), QStringLiteral("[::1]:0"),
                                 QStringLiteral("--max-upload-bytes"), QStringLiteral("1000"),
                                 QStringLiteral("--read-timeout"), QStringLiteral("2")},
                                db, QString());
    QVERIFY(parsed.options);
    QCOMPARE(parsed.options->host, QStringLiteral("::1"));
    QCOMPARE(parsed.options->maxUploadBytes, std::uint64_t(1000));
    QCOMPARE(parsed.options->readSeconds, 2);

    for (const QStringList& bad : {QStringList{QStringLiteral("--max-upload-bytes"), QStringLiteral("0")},
                                   QStringList{QStringLiteral("--listen"), QStringLiteral("nowhere")},
                                   QStringList{QStringLiteral("--bogus")},
                                   QStringList{QStringLiteral("--database"), QStringLiteral("pg://x")},
                                   QStringList{QStringLiteral("extra")}}) {
        parsed = ParseServerOptions(QStringList{QStringLiteral("s")} + bad, db, QString());
        QVERIFY2(!parsed.options, qPrintable(bad.join(' ')));
        QCOMPARE(parsed.exitCode, 2);
        QVERIFY(!parsed.error.isEmpty());
    }
    // Uploads per client: limited by default; off, or behind a proxy, when asked.
    parsed = ParseServerOptions({QStringLiteral("s")}, db, QString());
    QCOMPARE(parsed.options->uploadsPerMinute, 30);
    QCOMPARE(parsed.options->uploadBurst, 20);
    QVERIFY(parsed.options->trustedProxy.isEmpty());
    parsed = ParseServerOptions({QStringLiteral("s"), QStringLiteral("--upload-rate"), QStringLiteral("0"),
                                 QStringLiteral("--upload-burst"), QStringLiteral("3"), QStringLiteral("--trusted-proxy"),
                                 QStringLiteral("::ffff:10.0.0.7")},
                                db, QString());
    QVERIFY(parsed.options);
    QCOMPARE(parsed.options->uploadsPerMinute, 0);
    QCOMPARE(parsed.options->uploadBurst, 3);
    QCOMPARE(parsed.options->trustedProxy, QStringLiteral("10.0.0.7"));
    for (const QStringList& bad : {QStringList{QStringLiteral("--upload-rate"), QStringLiteral("-1")},
                                   QStringList{QStringLiteral("--upload-burst"), QStringLiteral("0")},
                                   QStringList{QStringLiteral("--trusted-proxy"), QStringLiteral("proxy.example")}}) {
        parsed = ParseServerOptions(QStringList{QStringLiteral("s")} + bad, db, QString());
        QVERIFY2(!parsed.options, qPrintable(bad.join(' ')));
    }
    // HTTPS with a certificate and its key; plain HTTP without.
    QVERIFY(!ParseServerOptions({QStringLiteral("s")}, db, QString()).options->tls());
    parsed = ParseServerOptions({QStringLiteral("s"), QStringLiteral("--tls-cert"), QStringLiteral("/e/cert.pem"),
                                 QStringLiteral("--tls-key"), QStringLiteral("/e/key.pem")},
                                db, QString());
    QVERIFY(parsed.options && parsed.options->tls());
    QCOMPARE(parsed.options->tlsCertFile, QStringLiteral("/e/cert.pem"));
    QCOMPARE(parsed.options->tlsKeyFile, QStringLiteral("/e/key.pem"));
    for (const QStringList& bad : {QStringList{QStringLiteral("--tls-cert"), QStringLiteral("/e/cert.pem")},
                                   QStringList{QStringLiteral("--tls-key"), QStringLiteral("/e/key.pem")},
                                   QStringList{QStringLiteral("--tls-cert"), QString(), QStringLiteral("--tls-key"),
                                               QStringLiteral("/e/key.pem")}}) {
        parsed = ParseServerOptions(QStringList{QStringLiteral("s")} + bad, db, QString());
        QVERIFY2(!parsed.options, qPrintable(bad.join(' ')));
        QCOMPARE(parsed.exitCode, 2);
    }
    parsed = ParseServerOptions({QStringLiteral("s"), QStringLiteral("--help")}, db, QString());
    QVERIFY(!parsed.options);
    QCOMPARE(parsed.exitCode, 0);
    QVERIFY(parsed.output.contains(QLatin1String("--max-upload-bytes")));
}

// A token bucket per client: a burst at once, then the rate; a client's
// bucket does not touch another's.
void TestServerText::uploadRateLimit()
{
    using namespace std::chrono_literals;
    UploadRateLimit limit(6, 2);  // one every ten seconds, two at once
    const UploadRateLimit::Clock::time_point start{};
    QCOMPARE(limit.take("a", start), 0);
    QCOMPARE(limit.take("a", start), 0);
    QCOMPARE(limit.take("a", start), 10);
    QCOMPARE(limit.take("a", start + 4s), 6);
    QCOMPARE(limit.take("b", start + 4s), 0);
    QCOMPARE(limit.take("a", start + 10s), 0);
    QCOMPARE(limit.take("a", start + 10s), 10);
    // Refused uploads take nothing: the next is due when first said.
    QCOMPARE(limit.take("a", start + 19s), 1);
    QCOMPARE(limit.take("a", start + 20s), 0);
    // A bucket full again is forgotten at the next sweep, a minute on.
    QCOMPARE(limit.clientsKept(), size_t(2));
    QCOMPARE(limit.take("c", start + 200s), 0);
    QCOMPARE(limit.clientsKept(), size_t(1));

    UploadRateLimit none(0, 2);
    for (int i = 0; i < 100; ++i)
        QCOMPARE(none.take("a", start), 0);
}

void TestServerText::uploadClient_data()
{
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("forwardedFor");
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<QString>("client");
    QTest::newRow("direct") << "192.0.2.7" << "" << "" << "192.0.2.7";
    QTest::newRow("field not believed without a proxy") << "192.0.2.7" << "10.0.0.1" << "" << "192.0.2.7";
    QTest::newRow("field not believed from another address") << "192.0.2.7" << "10.0.0.1" << "192.0.2.8"
                                                             << "192.0.2.7";
    QTest::newRow("from the proxy") << "192.0.2.8" << "10.0.0.1" << "192.0.2.8" << "10.0.0.1";
    QTest::newRow("the proxy's own entry is the last") << "192.0.2.8" << "6.6.6.6, 10.0.0.1" << "192.0.2.8"
                                                       << "10.0.0.1";
    QTest::newRow("with a port") << "192.0.2.8" << "10.0.0.1:5123" << "192.0.2.8" << "10.0.0.1";
    QTest::newRow("not an address") << "192.0.2.8" << "unknown" << "192.0.2.8" << "192.0.2.8";
    QTest::newRow("IPv4 in IPv6") << "::ffff:192.0.2.7" << "" << "" << "192.0.2.7";
    QTest::newRow("proxy over IPv4 in IPv6") << "::ffff:192.0.2.8" << "10.0.0.1" << "192.0.2.8" << "10.0.0.1";
    QTest::newRow("IPv6 by its /64") << "2001:db8:1:2:3:4:5:6" << "" << "" << "2001:db8:1:2::/64";
    QTest::newRow("IPv6 behind the proxy") << "192.0.2.8" << "[2001:db8::9]:443" << "192.0.2.8" << "2001:db8::/64";
}

void TestServerText::uploadClient()
{
    QFETCH(QString, remote);
    QFETCH(QString, forwardedFor);
    QFETCH(QString, proxy);
    QFETCH(QString, client);
    QCOMPARE(QString::fromStdString(UploadClient(remote.toStdString(), forwardedFor.toStdString(), proxy.toStdString())),
             client);
}

void TestServerText::connectionsWithinFileLimit()
{
    rlimit original{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &original), 0);
    if (original.rlim_max != RLIM_INFINITY && original.rlim_max < 2000)
        QSKIP("the hard limit on open files is too low to test with");
    rlimit low = original;
    low.rlim_cur = 256;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
    // The soft limit is raised as far as the connections need.
    QCOMPARE(ConnectionsWithinFileLimit(1500), 1500);
    rlimit now{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &now), 0);
    QVERIFY(now.rlim_cur >= 1500 && now.rlim_cur < 2000);
    if (original.rlim_max != RLIM_INFINITY) {
        // Past the hard limit: as many as it allows, with room for the rest.
        const int wanted = int(original.rlim_max) + 100;
        const int allowed = ConnectionsWithinFileLimit(wanted);
        QVERIFY(allowed < wanted && allowed > int(original.rlim_max) - 200);
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &now), 0);
        QCOMPARE(now.rlim_cur, original.rlim_max);
    }
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &original), 0);
}

void TestServerText::splitUpload()
{
    const QByteArray a = Upload::record(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"),
                                        QStringLiteral("Anna"), {5, 7});
    const QByteArray b = Upload::record(QStringLiteral("Training"), QStringLiteral("08-03-2009 10:00:00"),
                                        QStringLiteral("Bob"), {3});
    QVERIFY(a.endsWith("\r\n"));
    // The game's text: A, CR LF, NEXTFILE, CR LF, B, CR LF, NEXTFILE, CR LF.
    const QByteArray text = Upload::text({a, b});
    QList<QByteArrayView> records = SplitUpload(text);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].toByteArray(), a);
    QCOMPARE(records[1].toByteArray(), b);

    // Line feeds only, and a last record without its separator.
    QByteArray lf = a;
    lf.replace("\r\n", "\n");
    const QByteArray lfText = lf + "\nNEXTFILE\n" + b;
    records = SplitUpload(lfText);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].toByteArray(), lf);
    QCOMPARE(records[1].toByteArray(), b);

    // Two separators in a row make an empty record; a text of line breaks none.
    records = SplitUpload("NEXTFILE\r\nNEXTFILE\r\n");
    QCOMPARE(records.size(), 2);
    QVERIFY(records[0].isEmpty() && records[1].isEmpty());
    QVERIFY(SplitUpload("").isEmpty());
    QVERIFY(SplitUpload("\r\n\r\n").isEmpty());

    // Carriage returns only, and every kind of line break in one text.
    QByteArray cr = a;
    cr.replace("\r\n", "\r");
    const QByteArray crText = cr + "\rNEXTFILE\r" + b;
    records = SplitUpload(crText);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].toByteArray(), cr);
    records = SplitUpload("x\rNEXTFILE\ny\r\nNEXTFILE\rz\n\rNEXTFILE\r\n");
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[0].toByteArray(), QByteArray("x"));
    QCOMPARE(records[1].toByteArray(), QByteArray("y"));
    QCOMPARE(records[2].toByteArray(), QByteArray("z\n"));
}

void TestServerText::uploadedRecord_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("gameMode");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("shownName");

    const QString start = QStringLiteral("07-03-2009 14:05:09");
    const QString name = RecordFormat::fileName(Upload::at(start));
    const int accepted = int(Outcome::Accepted), rejected = int(Outcome::Rejected),
              noScore = int(Outcome::NoScore);

    QTest::newRow("training")
        << Upload::record(QStringLiteral("Training"), start, QStringLiteral("Anna"), {40, 60}) << accepted
        << "" << "Training" << 100 << "Anna";
    QTest::newRow("reverse training unfinished")
        << Upload::record(QStringLiteral("Reverse Training"), start, QStringLiteral("Bo"), {30}, false)
        << accepted << "" << "Reverse Training" << 30 << "Bo (*)";
    QTest::newRow("knockout counts answers")
        << Upload::record(QStringLiteral("Knockout"), start, QStringLiteral("Kim"), {0, 0, 0}) << accepted
        << "" << "Knockout" << 3 << "Kim";
    QTest::newRow("ear training")
        << Upload::record(QStringLiteral("Ear Training"), start, QStringLiteral("Eve"), {8500, 0, 9100})
        << accepted << "" << "Ear Training" << 17600 << "Eve";
    // Focus games ask every player their own names: kept at home, never ranked.
    QTest::newRow("focus refused")
        << Upload::record(QStringLiteral("Focus"), start, QStringLiteral("Anna"), {40, 60}) << rejected
        << "Focus games are not ranked online" << "" << 0 << "";
    QTest::newRow("stopped in the countdown")
        << Upload::record(QStringLiteral("Training"), start, QStringLiteral("Anna"), {}, false) << noScore
        << "" << "Training" << 0 << "Anna (*)";
    QTest::newRow("empty") << QByteArray() << rejected << "Input past end of file" << "" << 0 << "";
    QTest::newRow("key-id line only") << KeyIds().at(2).toLatin1() + "\r\n" << rejected
                                      << "Input past end of file" << "" << 0 << "";
    QTest::newRow("unknown key") << QByteArray("abcd\r\nef01\r\n") << rejected << "Key not found: abcd"
                                 << "" << 0 << "";
    QTest::newRow("not a record name")
        << Upload::scrambled(QStringList{QStringLiteral("scores.txt")} + Upload::header(name).mid(1)
                             + QStringList{Upload::addScore(QStringLiteral("07-03-2009 14:05:10"), 5)})
        << rejected << "Record name not valid: scores.txt" << "" << 0 << "";
    QTest::newRow("double line")
        << Upload::scrambled(Upload::header(name)
                             + QStringList{Upload::addScore(QStringLiteral("07-03-2009 14:05:10"), 5),
                                           Upload::addScore(QStringLiteral("07-03-2009 14:05:10"), 5)})
        << rejected << "Double line!" << "" << 0 << "";
    QTest::newRow("time going back")
        << Upload::scrambled(Upload::header(name)
                             + QStringList{Upload::addScore(QStringLiteral("07-03-2009 14:05:10"), 5),
                                           Upload::addScore(QStringLiteral("07-03-2009 14:05:09"), 6)})
        << rejected << "Timestamp corrupted!" << "" << 0 << "";
    QTest::newRow("no user name")
        << Upload::scrambled(QStringList{name, RecordFormat::timestampLine(Upload::at(start)),
                                         RecordFormat::gameModeLine(QStringLiteral("Training")),
                                         Upload::addScore(QStringLiteral("07-03-2009 14:05:10"), 5)})
        << rejected << "Data missing" << "" << 0 << "";
    QTest::newRow("short entry")
        << Upload::scrambled(Upload::header(name) + QStringList{QStringLiteral("ADDSCORE --- 1 --- 2")})
        << rejected << "Unknown reason" << "" << 0 << "";
    QTest::newRow("no game mode")
        << Upload::scrambled(QStringList{name, RecordFormat::userNameLine(QStringLiteral("Anna")),
                                         RecordFormat::timestampLine(Upload::at(start)),
                                         Upload::addScore(QStringLiteral("07-03-2009 14:05:10"), 5)})
        << rejected << "Game mode missing" << "" << 0 << "";
    QTest::newRow("unknown game mode")
        << Upload::scrambled(Upload::header(name, QStringLiteral("Anna"), QStringLiteral("07-03-2009 14:05:09"),
                                            QStringLiteral("Marathon"))
                             + QStringList{Upload::addScore(QStringLiteral("07-03-2009 14:05:10"), 5)})
        << rejected << "Unknown game mode: Marathon" << "" << 0 << "";
    QByteArray flipped = Upload::record(QStringLiteral("Training"), start, QStringLiteral("Anna"), {5});
    flipped[flipped.indexOf("\r\n", 10) + 2] = 'x';  // a non-hex digit in line 2
    QTest::newRow("damaged line") << flipped << rejected << "Unknown reason" << "" << 0 << "";
    // After the format checks and the field rules: is it a game the game could write?
    QTest::newRow("points no answer gives")
        << Upload::record(QStringLiteral("Training"), start, QStringLiteral("Anna"), {40, 10000000}) << rejected
        << "Answer 2: points not possible for button 29: 10000000 (at most 10000, for an answer at once)" << ""
        << 0 << "";
    QTest::newRow("knockout answers with points")
        << Upload::record(QStringLiteral("Knockout"), start, QStringLiteral("Kim"), {0, 7}) << rejected
        << "Answer 2: points 7 in Knockout, whose answers carry none" << "" << 0 << "";
    QTest::newRow("without a score, not checked further")
        << Upload::scrambled(Upload::header(name, QStringLiteral("Anna"), start) + QStringList{
                                 RecordFormat::addScoreLine(Upload::at(start), QStringLiteral("Bbm"), 29, 0)})
        << noScore << "" << "Training" << 0 << "Anna (*)";
}

void TestServerText::uploadedRecord()
{
    QFETCH(QByteArray, content);
    QFETCH(int, outcome);
    QFETCH(QString, reason);
    const UploadedRecord record = ReadUploadedRecord(content);
    QCOMPARE(int(record.outcome), outcome);
    QCOMPARE(record.reason, reason);
    QCOMPARE(record.contentKey.size(), 64);
    if (record.outcome == Outcome::Rejected)
        return;
    QFETCH(QString, gameMode);
    QFETCH(int, score);
    QFETCH(QString, shownName);
    QCOMPARE(record.gameMode, gameMode);
    QCOMPARE(record.entry.score, score);
    QCOMPARE(record.entry.shownName(), shownName);
    QCOMPARE(record.entry.fileName, QStringLiteral("07032009140509.ats"));
    QCOMPARE(record.entry.date, QStringLiteral("07-03-2009 14:05:09"));
    QCOMPARE(record.dateSeconds, TimestampToSeconds(record.entry.date));
    QVERIFY(record.dateSeconds.has_value());
}

using Upload::recordWithFields;

void TestServerText::uploadRules_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("reason");  // empty: accepted

    const QString longer = QStringLiteral("Player name longer than 40 characters");
    const QString control = QStringLiteral("Player name holds a control character");
    const QString invisible = QStringLiteral("Player name holds an invisible formatting character");
    const QString notUtf8 = QStringLiteral("Player name not valid UTF-8");
    const QString badStamp = QStringLiteral("Time stamp not a date and time in the form dd-MM-yyyy HH:mm:ss");
    QTest::newRow("plain name") << recordWithFields("Anna") << QString();
    QTest::newRow("40 characters") << recordWithFields(QByteArray(40, 'a')) << QString();
    QTest::newRow("41 characters") << recordWithFields(QByteArray(41, 'a')) << longer;
    QTest::newRow("a million characters") << recordWithFields(QByteArray(1000000, 'a')) << longer;
    // Characters outside the BMP count twice, as in the game's Player box.
    const QByteArray notes = QStringLiteral("\U0001D11E").toUtf8();  // musical symbol G clef
    QTest::newRow("20 clefs") << recordWithFields(notes.repeated(20)) << QString();
    QTest::newRow("21 clefs") << recordWithFields(notes.repeated(21)) << longer;
    QTest::newRow("letters of other scripts") << recordWithFields(QStringLiteral("Ærøskøbing Žofie 李雷").toUtf8())
                                              << QString();
    QTest::newRow("C0 control") << recordWithFields("An\x01na") << control;
    QTest::newRow("tab") << recordWithFields("An\tna") << control;
    QTest::newRow("delete") << recordWithFields("Anna\x7f") << control;
    QTest::newRow("C1 control") << recordWithFields(QStringLiteral("Anna\u0085").toUtf8()) << control;
    QTest::newRow("right-to-left override") << recordWithFields(QStringLiteral("\u202EannA").toUtf8()) << invisible;
    QTest::newRow("isolate") << recordWithFields(QStringLiteral("Anna\u2066x").toUtf8()) << invisible;
    QTest::newRow("zero-width space") << recordWithFields(QStringLiteral("An\u200Bna").toUtf8()) << invisible;
    QTest::newRow("byte-order mark") << recordWithFields(QStringLiteral("\uFEFFAnna").toUtf8()) << invisible;
    QTest::newRow("Latin-1 bytes") << recordWithFields("J\xf6rg") << notUtf8;
    QTest::newRow("other Latin-1 bytes") << recordWithFields("J\xf8rg") << notUtf8;
    QTest::newRow("overlong NUL") << recordWithFields("A\xc0\x80") << notUtf8;
    QTest::newRow("surrogate in UTF-8") << recordWithFields("A\xed\xa0\x80") << notUtf8;
    QTest::newRow("cut sequence") << recordWithFields("Anna\xe2\x82") << notUtf8;
    QTest::newRow("ends with the unfinished mark") << recordWithFields("Anna (*)")
                                                   << QStringLiteral("Player name ends with (*)");
    QTest::newRow("mark inside") << recordWithFields("Anna (*) 2") << QString();
    QTest::newRow("time stamp not a date") << recordWithFields("Anna", QStringLiteral("31-02-2009 10:00:00"))
                                           << badStamp;
    QTest::newRow("time stamp of another form") << recordWithFields("Anna", QStringLiteral("2009-03-07 14:05:09"))
                                                << badStamp;
    QTest::newRow("time stamp of a million characters")
        << recordWithFields("Anna", QString(1000000, QLatin1Char('x'))) << badStamp;
    QTest::newRow("long line") << recordWithFields("Anna", QStringLiteral("07-03-2009 14:05:09"),
                                                   {QStringLiteral("NOTE --- ") + QString(192, QLatin1Char('n'))})
                               << QStringLiteral("Line 7 longer than 200 bytes");
    // Not too long, but no line the game writes.
    QTest::newRow("line of 200 bytes") << recordWithFields("Anna", QStringLiteral("07-03-2009 14:05:09"),
                                                           {QStringLiteral("NOTE --- ") + QString(191, QLatin1Char('n'))})
                                       << QStringLiteral("Line 7 is not an ADDSCORE or TOTALSCORE entry");
}

void TestServerText::uploadRules()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, reason);
    const UploadedRecord read = ReadUploadedRecord(record);
    QCOMPARE(read.reason, reason);
    QCOMPARE(read.outcome, reason.isEmpty() ? Outcome::Accepted : Outcome::Rejected);
    if (reason.isEmpty()) {
        QCOMPARE(read.entry.score, 30);
        QVERIFY(read.dateSeconds.has_value());
    }
}

void TestServerText::storedScoreRules_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("recordName");  // empty: the one of the date
    QTest::addColumn<QString>("reason");      // empty: listed
    const QString date = QStringLiteral("07-03-2009 14:05:09");
    QTest::newRow("good") << "Anna" << date << 5000 << QString() << QString();
    QTest::newRow("long name") << QString(4000, QLatin1Char('n')) << date << 5000 << QString()
                               << "Player name longer than 40 characters";
    QTest::newRow("line feed in the name") << "An\nna" << date << 5000 << QString()
                                           << "Player name holds a control character";
    QTest::newRow("override in the name") << "\u202Eanna" << date << 5000 << QString()
                                          << "Player name holds an invisible formatting character";
    QTest::newRow("unfinished mark") << "Anna (*)" << date << 5000 << QString() << "Player name ends with (*)";
    QTest::newRow("date of x") << "Anna" << QString(4000000, QLatin1Char('x')) << 5000 << "x.ats"
                               << "Time stamp not a date and time in the form dd-MM-yyyy HH:mm:ss";
    QTest::newRow("empty date") << "Anna" << "" << 5000 << "x.ats"
                                << "Time stamp not a date and time in the form dd-MM-yyyy HH:mm:ss";
    // What can be checked of a game without its record.
    QTest::newRow("a score no game reaches") << "Anna" << date << 500000 << QString()
                                             << "Score 500000 higher than a game can reach (437600)";
    QTest::newRow("dated before the game") << "Anna" << "01-01-2000 00:00:00" << 5000 << QString()
                                           << "Time stamp 01-01-2000 00:00:00 before the game existed (01-01-2009)";
    const QString nextYear = RecordFormat::timestamp(QDateTime::currentDateTimeUtc().addYears(1));
    QTest::newRow("dated a year ahead") << "Anna" << nextYear << 5000 << QString()
                                        << QStringLiteral("Time stamp %1 in the future").arg(nextYear);
    QTest::newRow("record name of another time") << "Anna" << date << 5000 << "00000000000042.ats"
                                                 << "Record name 00000000000042.ats does not match the time stamp "
                                                    "07-03-2009 14:05:09";
}

void TestServerText::storedScoreRules()
{
    QFETCH(QString, player);
    QFETCH(QString, date);
    QFETCH(int, score);
    QFETCH(QString, recordName);
    QFETCH(QString, reason);
    ScoreEntry entry;
    entry.playerName = player;
    entry.date = date;
    entry.score = score;
    entry.fileName = recordName.isEmpty() ? RecordFormat::fileName(Upload::at(date)) : recordName;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(UploadRules::storedScoreProblem(QStringLiteral("Training"), entry, now).value_or(QString()), reason);
}

void TestServerText::contentKey()
{
    const QByteArray a = Upload::record(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"),
                                        QStringLiteral("Anna"), {5});
    QByteArray lf = a;
    lf.replace("\r\n", "\n");
    // The key is the hex SHA-256 of the lines joined by LF, whatever computes it:
    // stored keys must keep matching.
    QByteArray joined = lf;
    while (joined.endsWith('\n'))
        joined.chop(1);
    QCOMPARE(RecordContentKey(a), QCryptographicHash::hash(joined, QCryptographicHash::Sha256).toHex());
    QCOMPARE(RecordContentKey(lf), RecordContentKey(a));
    QCOMPARE(RecordContentKey(a + "\r\n"), RecordContentKey(a));
    const QByteArray other = Upload::record(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"),
                                            QStringLiteral("Anna"), {6});
    QVERIFY(RecordContentKey(other) != RecordContentKey(a));
}

namespace {

StoredScore stored(qint64 id, const QString& player, int score, const QString& date, bool finished = true)
{
    StoredScore s;
    s.id = id;
    s.gameMode = QStringLiteral("Training");
    s.entry.playerName = player;
    s.entry.score = score;
    s.entry.date = date;
    s.entry.finished = finished;
    s.entry.fileName = QStringLiteral("01012009000000.ats");
    s.dateSeconds = TimestampToSeconds(date);
    return s;
}

} // namespace

// Tables keep a date as its seconds and write its text again.
void TestServerText::timestampFromSeconds()
{
    const auto text = [](qint64 seconds) {
        std::string out;
        AppendTimestamp(out, seconds);
        return QString::fromStdString(out);
    };
    QCOMPARE(text(0), QStringLiteral("01-01-1970 00:00:00"));
    QCOMPARE(text(-1), QStringLiteral("31-12-1969 23:59:59"));
    QCOMPARE(text(*TimestampToSeconds(u"29-02-2000 12:34:56")), QStringLiteral("29-02-2000 12:34:56"));
    const qint64 first = *TimestampToSeconds(u"01-01-0001 00:00:00");
    const qint64 last = *TimestampToSeconds(u"31-12-9999 23:59:59");
    QCOMPARE(text(first), QStringLiteral("01-01-0001 00:00:00"));
    QCOMPARE(text(last), QStringLiteral("31-12-9999 23:59:59"));
    QRandomGenerator random(7);
    for (int i = 0; i < 20000; ++i) {
        const qint64 seconds = first + qint64(random.bounded(double(last - first)));
        QCOMPARE(TimestampToSeconds(text(seconds)), std::optional<qint64>(seconds));
    }
}

void TestServerText::tableText()
{
    QList<StoredScore> scores{
        stored(1, QStringLiteral("Anna"), 50, QStringLiteral("09-03-2009 10:00:00")),
        stored(2, QStringLiteral("Bob"), 50, QStringLiteral("08-03-2009 10:00:00")),
        stored(3, QStringLiteral("Carl"), 80, QStringLiteral("10-03-2009 10:00:00"), false),
        stored(4, QStringLiteral("Anna"), 20, QStringLiteral("01-01-2010 00:00:00")),
        stored(5, QStringLiteral("Dora"), 50, QStringLiteral("not a date")),
    };
    std::sort(scores.begin(), scores.end(), ComesBeforeByDate);
    const auto table = BuildTableSnapshot(QStringLiteral("Training"), scores);
    // Best first; equal scores by date, a record without a real date after them.
    QCOMPARE(QString::fromStdString(*table->allScoresText),
             QStringLiteral("LOADED\n"
                            "1 --- 80 --- Carl (*) --- 10-03-2009 10:00:00\n"
                            "2 --- 50 --- Bob --- 08-03-2009 10:00:00\n"
                            "3 --- 50 --- Anna --- 09-03-2009 10:00:00\n"
                            "4 --- 50 --- Dora --- not a date\n"
                            "5 --- 20 --- Anna --- 01-01-2010 00:00:00\n"));
    QVERIFY(table->allScoresGzip->size() > 18);
    QCOMPARE(uchar(table->allScoresGzip->at(0)), uchar(0x1f));
    QCOMPARE(uchar(table->allScoresGzip->at(1)), uchar(0x8b));

    QCOMPARE(QString::fromStdString(MyScoresText(*table, QStringLiteral("Anna"))),
             QStringLiteral("LOADED\n"
                            "3 --- 50 --- 50 - 09-03-2009 10:00:00 --- 09-03-2009 10:00:00\n"
                            "5 --- 20 --- 20 - 01-01-2010 00:00:00 --- 01-01-2010 00:00:00\n"));
    // The unfinished mark is not part of the player's name.
    QCOMPARE(QString::fromStdString(MyScoresText(*table, QStringLiteral("Carl"))).count('\n'), 2);
    QCOMPARE(QString::fromStdString(MyScoresText(*table, QStringLiteral("anna"))), QStringLiteral("LOADED\n"));
    QCOMPARE(QString::fromStdString(*EmptyTableSnapshot(QStringLiteral("x"))->allScoresText),
             QStringLiteral("LOADED\n"));
}

void TestServerText::rankedScoresGrowLikeAFreshRanking_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("batches");
    QTest::addColumn<int>("lowestScore");
    QTest::newRow("one batch") << 200 << 1 << 1;
    QTest::newRow("many small batches") << 300 << 60 << 1;
    QTest::newRow("zero and negative scores") << 200 << 7 << -3;
    QTest::newRow("nothing above zero") << 40 << 5 << -50;
}

// Scores added a batch at a time, in any order, rank exactly as the local
// table ranks all of them at once (SortTop over the date order), and every
// player's own rows point at their ranks.
void TestServerText::rankedScoresGrowLikeAFreshRanking()
{
    QFETCH(int, count);
    QFETCH(int, batches);
    QFETCH(int, lowestScore);
    QRandomGenerator random(count * 31 + batches);
    QList<StoredScore> all;
    for (int i = 0; i < count; ++i) {
        // Few distinct scores, players and dates, so ties of every kind occur.
        const QString date = random.bounded(8) == 0
            ? QStringLiteral("not a date")
            : QStringLiteral("%1-03-2009 10:00:00").arg(10 + random.bounded(5));
        all.append(stored(i + 1, QStringLiteral("P%1").arg(random.bounded(9)),
                          lowestScore + int(random.bounded(6)), date));
    }
    QList<StoredScore> shuffled = all;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(unsigned(count)));
    RankedScores ranked;
    for (int b = 0; b < batches; ++b) {
        const qsizetype from = shuffled.size() * b / batches;
        const qsizetype to = shuffled.size() * (b + 1) / batches;
        ranked.add(shuffled.mid(from, to - from));
    }
    QCOMPARE(ranked.size(), count);
    const auto table = ranked.snapshot(QStringLiteral("Training"));

    std::sort(all.begin(), all.end(), ComesBeforeByDate);
    QList<ScoreEntry> entries;
    for (const StoredScore& score : std::as_const(all))
        entries.append(score.entry);
    const QList<qsizetype> expected = SortTop(entries);
    QCOMPARE(table->size(), expected.size());
    for (qsizetype rank = 0; rank < expected.size(); ++rank) {
        QCOMPARE(table->row(rank).id, all[expected[rank]].id);
        QCOMPARE(table->entry(rank).score, all[expected[rank]].entry.score);
    }
    QCOMPARE(*table->allScoresText, *BuildTableSnapshot(QStringLiteral("Training"), all)->allScoresText);

    for (int p = 0; p < 9; ++p) {
        const QString player = QStringLiteral("P%1").arg(p);
        QStringList ranks;
        for (qsizetype rank = 0; rank < table->size(); ++rank) {
            if (table->entry(rank).playerName == player)
                ranks.append(QString::number(rank + 1));
        }
        QStringList listed = QString::fromStdString(MyScoresText(*table, player)).split(QLatin1Char('\n'));
        QCOMPARE(listed.takeFirst(), QStringLiteral("LOADED"));
        QCOMPARE(listed.takeLast(), QString());
        for (QString& line : listed)
            line = line.section(QStringLiteral(" --- "), 0, 0);
        QCOMPARE(listed, ranks);
    }
}

void TestServerText::replyFieldKeepsFourFields_data()
{
    QTest::addColumn<QString>("player");
    QTest::newRow("starts with the separator's hyphens") << "--- x";
    QTest::newRow("ends with them") << "x ---";
    QTest::newRow("only hyphens") << "---";
    QTest::newRow("long run") << "a ------- b";
    QTest::newRow("line break") << "two\nlines\r";
    QTest::newRow("empty") << "";
}

void TestServerText::replyFieldKeepsFourFields()
{
    QFETCH(QString, player);
    const auto table = BuildTableSnapshot(
        QStringLiteral("Training"), {stored(1, player, 9, QStringLiteral("08-03-2009 10:00:00"))});
    const QStringList lines = QString::fromStdString(*table->allScoresText).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);  // "LOADED", the row, and the empty rest after the last line feed
    QCOMPARE(lines[1].split(QStringLiteral(" --- ")).size(), 4);
    const QStringList own =
        QString::fromStdString(MyScoresText(*table, player)).split(QLatin1Char('\n'));
    QCOMPARE(own.size(), 3);
    QCOMPARE(own[1].split(QStringLiteral(" --- ")).size(), 4);
}

void TestServerText::completedPage()
{
    // The upload page says what the server takes.
    QVERIFY(QString::fromStdString(UploadPage(16777216)).contains(QLatin1String("data-max-upload-bytes=\"16777216\"")));

    UploadSummary summary;
    summary.received = 3;
    summary.stored = 1;
    summary.known = 1;
    summary.rejected = 1;
    summary.rejections = {QStringLiteral("Record 3: Key not found: <b>")};
    const QString page = QString::fromStdString(UploadCompletedPage(summary));
    QVERIFY(page.contains(QLatin1String("<title>Quintara Upload Completed</title>")));
    // What the game reads: the body's HTML up to "ENDOFSTATS", lines at "<br>".
    const qsizetype body = page.indexOf(QLatin1String("<body>")) + 6;
    const QString message = page.mid(body, page.indexOf(QLatin1String("ENDOFSTATS")) - body);
    QCOMPARE(message.split(QLatin1String("<br>")),
             QStringList({"Records received: 3", "New scores stored: 1", "Already known: 1",
                          "Without a score (not listed): 0", "Rejected: 1",
                          "Record 3: Key not found: &lt;b&gt;"}));

    summary.rejections.clear();
    for (int i = 0; i < 15; ++i)
        summary.rejections.append(QStringLiteral("Record %1: Double line!").arg(i + 1));
    const QList<QString> lines = SummaryLines(summary);
    QCOMPARE(lines.size(), 5 + 10 + 1);
    QCOMPARE(lines.last(), QStringLiteral("... and 5 more rejected"));
}

void TestServerText::homePageEscapes()
{
    const auto table = BuildTableSnapshot(
        QStringLiteral("Training"),
        {stored(1, QStringLiteral("<script>alert('x')</script>&"), 9, QStringLiteral("08-03-2009 10:00:00"))});
    const QString page = QString::fromStdString(
        HomePage({table, EmptyTableSnapshot(QStringLiteral("Knockout"))}));
    QVERIFY(!page.contains(QLatin1String("<script>")));
    QVERIFY(page.contains(QLatin1String("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;&amp;")));
    QVERIFY(page.contains(QLatin1String("<h2>Knockout</h2>")));
    QCOMPARE(HtmlEscape(QStringLiteral("a\"b")), QStringLiteral("a&quot;b"));
}

QTEST_GUILESS_MAIN(TestServerText)
#include "test_server_text.moc"
