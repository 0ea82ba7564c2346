// The real server under load and abuse on a loopback port, each case bounded
// in time: many clients at once, idle connections, malformed requests,
// hostile player names, a huge upload and a kill in the middle of an upload.
//
// QUINTARA_ABUSE_SECONDS sets how long the load runs (default 60, or 20 in
// a build with the address sanitizer, where everything takes several times
// longer).

#include "database_url.h"
#include "http_server.h"
#include "pages.h"
#include "server_options.h"
#include "server_process.h"
#include "upload_fixtures.h"
#include "upload_pages.h"
#include "upload_reader.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using namespace UploadPages;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int DefaultLoadSeconds = 20;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int DefaultLoadSeconds = 20;
#else
constexpr int DefaultLoadSeconds = 60;
#endif
#else
constexpr int DefaultLoadSeconds = 60;
#endif

// No exchange with the server may take longer than this.
constexpr int ClientTimeoutMs = 120000;

struct Reply
{
    int status = 0;      // 0: no reply came
    QByteArray head;     // status line and fields
    QByteArray body;
    bool closed = false; // the server closed the connection
    QString error;       // why no (whole) reply came

    // The value of a header field, or an empty array.
    QByteArray field(const QByteArray& name) const
    {
        for (const QByteArray& line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
    QString describe() const
    {
        return status ? QStringLiteral("status %1: %2").arg(status).arg(QString::fromUtf8(body.left(200)))
                      : QStringLiteral("no reply (%1)").arg(error);
    }
};

// One HTTP/1.1 connection with blocking sockets, for use on any thread.
class HttpConnection
{
public:
    explicit HttpConnection(quint16 port) : m_port(port) {}
    ~HttpConnection() { close(); }
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    bool open(QString* error)
    {
        close();
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        timeval timeout{ClientTimeoutMs / 1000, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(m_port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            *error = QStringLiteral("connect: ") + QString::fromLocal8Bit(std::strerror(errno));
            close();
            return false;
        }
        return true;
    }

    bool isOpen() const { return m_fd >= 0; }

    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        m_buffer.clear();
    }

    // Sends bytes as they stand; false when the server closed or reset.
    bool send(QByteArrayView bytes, QString* error = nullptr)
    {
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(m_fd, bytes.data() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (error)
                    *error = QStringLiteral("send: ") + QString::fromLocal8Bit(std::strerror(errno));
                return false;
            }
            sent += n;
        }
        return true;
    }

    // No more requests on this connection.
    void halfClose() { ::shutdown(m_fd, SHUT_WR); }

    // How long a send or a receive may take (ClientTimeoutMs unless set).
    void setTimeout(int ms)
    {
        timeval timeout{ms / 1000, (ms % 1000) * 1000};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    }

    // Bytes as they come, until `bytes` of them came or the receive time is
    // over (without consuming them as a reply would).
    QByteArray peekBytes(qsizetype bytes)
    {
        Reply ignored;
        while (m_buffer.size() < bytes && isOpen()) {
            if (!receive(&ignored))
                break;
        }
        return m_buffer.left(bytes);
    }

    // Drops the first `bytes` received.
    void skip(qsizetype bytes) { m_buffer.remove(0, bytes); }

    // Reads one reply (its Content-Length says where it ends).
    Reply readReply()
    {
        Reply reply;
        qsizetype headEnd = -1;
        while ((headEnd = m_buffer.indexOf("\r\n\r\n")) < 0) {
            if (!receive(&reply))
                return reply;
        }
        reply.head = m_buffer.left(headEnd);
        if (!reply.head.startsWith("HTTP/1.1 ") || reply.head.size() < 12) {
            reply.error = QStringLiteral("not an HTTP reply: ") + QString::fromLatin1(reply.head.left(80));
            return reply;
        }
        const int status = reply.head.mid(9, 3).toInt();
        bool ok = false;
        const qsizetype length = reply.field("Content-Length").toLongLong(&ok);
        if (!ok) {
            reply.error = QStringLiteral("no Content-Length");
            return reply;
        }
        while (m_buffer.size() < headEnd + 4 + length) {
            if (!receive(&reply))
                return reply;
        }
        reply.status = status;
        reply.body = m_buffer.mid(headEnd + 4, length);
        m_buffer.remove(0, headEnd + 4 + length);
        if (reply.field("Connection").compare("close", Qt::CaseInsensitive) == 0)
            reply.closed = waitForClose();
        return reply;
    }

    // Sends a request and reads its reply, opening the connection first when
    // it is not open.
    Reply exchange(const QByteArray& request)
    {
        Reply reply;
        if (!isOpen() && !open(&reply.error))
            return reply;
        if (!send(request, &reply.error)) {
            // The server may have answered and closed before taking it all.
            Reply early = readReply();
            return early.status ? early : reply;
        }
        return readReply();
    }

    // Whether the server closes the connection (end of stream or reset)
    // within the client time limit, without sending anything more.
    bool waitForClose()
    {
        Reply ignored;
        while (isOpen()) {
            const qsizetype before = m_buffer.size();
            if (!receive(&ignored))
                return ignored.closed;
            if (m_buffer.size() > before)
                return false;
        }
        return true;
    }

    // Reads whatever comes until the server closes the connection; false
    // when it does not within the client time limit.
    bool drainUntilClosed()
    {
        Reply ignored;
        while (isOpen()) {
            if (!receive(&ignored))
                return ignored.closed;
        }
        return true;
    }

    // Whether the server still holds the connection open and has sent nothing.
    bool stillOpenAndSilent() const
    {
        char byte = 0;
        const ssize_t n = ::recv(m_fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

private:
    bool receive(Reply* reply)
    {
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n > 0) {
                m_buffer.append(chunk, n);
                return true;
            }
            if (n == 0 || errno == ECONNRESET) {
                reply->closed = true;
                reply->error = QStringLiteral("closed by the server");
            } else {
                reply->error = QStringLiteral("recv: ") + QString::fromLocal8Bit(std::strerror(errno));
            }
            close();
            return false;
        }
    }

    quint16 m_port;
    int m_fd = -1;
    QByteArray m_buffer;
};

QByteArray getRequest(const QByteArray& pathAndQuery, const QByteArray& extra = {})
{
    return "GET " + pathAndQuery + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

QByteArray postRequest(const QByteArray& body, const QByteArray& extra = {})
{
    return "POST /app/uploadscores.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n" + extra + "\r\n" + body;
}

QByteArray tablePath(const QString& mode)
{
    return "/app/allhighscores.php?gamemode=" + QUrl::toPercentEncoding(mode);
}

QByteArray ownPath(const QString& player, const QString& mode)
{
    return "/app/myhighscores.php?user=" + QUrl::toPercentEncoding(player)
        + "&gamemode=" + QUrl::toPercentEncoding(mode);
}

// The last field of each line of a table reply after "LOADED" (the date).
QStringList datesOf(const QByteArray& reply)
{
    QStringList dates;
    const QList<QByteArray> lines = reply.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            dates.append(QString::fromUtf8(lines[i].mid(lines[i].lastIndexOf(" --- ") + 5)));
    }
    return dates;
}

// Many distinct records, made fast, as the game writes them: the lines that
// are the same in every record are scrambled once; the record name, time
// stamp and answers, which follow the start of each game, anew under the
// record's pass phrase (and the player line, when asked, by playerLine()).
class RecordFactory
{
public:
    static constexpr int Phrase = 7;

    RecordFactory(const QString& gameMode, const QList<int>& points)
        : m_phrase(PassPhrase(Phrase))
        , m_points(points)
        , m_index(gameMode == QLatin1String("Reverse Training") ? 3 : 29)
    {
        m_keyLine = KeyIds().at(Phrase).toLatin1();
        m_modeLines = scrambled(RecordFormat::gameModeLine(gameMode)) + "\r\n"
            + scrambled(RecordFormat::difficultyLine(QStringLiteral("Easy (48)"))) + "\r\n";
        qint64 total = 0;
        for (int p : points)
            total += p;
        const bool byAnswers = GameMode::fromText(gameMode).value().scoresAnswerCount();
        m_totalLine = scrambled(RecordFormat::totalScoreLine(byAnswers ? points.size() : total)) + "\r\n";
    }

    // The scrambled USERNAME line of `player`.
    QByteArray playerLine(const QString& player) const { return scrambled(RecordFormat::userNameLine(player)); }

    // The record of a game started at `when`.
    QByteArray make(const QByteArray& playerLine, const QDateTime& when) const
    {
        QByteArray out;
        out.reserve(1024);
        out += m_keyLine + "\r\n";
        out += scrambled(RecordFormat::fileName(when)) + "\r\n";
        out += playerLine + "\r\n";
        out += scrambled(RecordFormat::timestampLine(when)) + "\r\n";
        out += m_modeLines;
        QDateTime answered = when.addSecs(Fixture::CountdownSeconds);
        for (int p : m_points) {
            answered = answered.addSecs(1);
            out += scrambled(RecordFormat::addScoreLine(answered, QStringLiteral("C"), m_index, p)) + "\r\n";
        }
        out += m_totalLine;
        return out;
    }

private:
    QByteArray scrambled(const QString& line) const { return ScrambleLine(line, m_phrase).toLatin1(); }

    QString m_phrase;
    QList<int> m_points;
    int m_index;
    QByteArray m_keyLine;
    QByteArray m_modeLines;
    QByteArray m_totalLine;
};

// Dates of the records made for the tests: a serial's seconds after this.
QDateTime recordDate(qint64 serial)
{
    return Upload::at(QStringLiteral("01-01-2009 00:00:00")).addSecs(serial);
}

QString recordDateText(qint64 serial)
{
    return RecordFormat::timestamp(recordDate(serial));
}

// A SQLite store checked by SQLite itself, with its number of scores.
bool storeIntact(const QString& path, qint64* scores, QString* problem)
{
    const QString name = QStringLiteral("abuse-check-%1").arg(QRandomGenerator::global()->generate());
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            *problem = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next()) {
                *problem = query.lastError().text();
            } else if (query.value(0).toString() != QLatin1String("ok")) {
                *problem = query.value(0).toString();
            } else if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM scores")) || !query.next()) {
                *problem = query.lastError().text();
            } else {
                *scores = query.value(0).toLongLong();
                ok = true;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

class TestServerAbuse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void manyClientsLoseNothing();
    void idleConnectionsDoNotStopOthers();
    void malformedRequestsGetClearErrors_data();
    void malformedRequestsGetClearErrors();
    void hostileNamesRoundTrip_data();
    void hostileNamesRoundTrip();
    void hundredThousandRecords_data();
    void hundredThousandRecords();
    void killDuringUploadKeepsAcknowledged();
    void stopWithOpenConnectionsEndsCleanly();
    void uploadFillingTheConnectionLimitKeepsTheServerUp();
    // Each attack of one kind, once quick or harmless, stays so.
    void oneUploadDoesNotHoldUpOthers_data();
    void oneUploadDoesNotHoldUpOthers();
    void fieldRulesAtUpload_data();
    void fieldRulesAtUpload();
    void forgedGamesAreRefused_data();
    void forgedGamesAreRefused();
    void storedScoresBreakingTheRulesAreHidden();
    void removedDatabaseIsNoticed_data();
    void removedDatabaseIsNoticed();
    void pipelinedRequestsAreAllAnswered();
    void memoryPerStoredScore();
    void oversizedChunkedBodyGets413();
    void expectContinueIsAnswered();
    void uploadsAreRateLimitedPerClient();

private:
    // A server on a fresh SQLite store; `database` gets its file.
    std::unique_ptr<ServerProcess> startServer(const QStringList& extra = {}, QString* database = nullptr);
    Reply get(quint16 port, const QByteArray& pathAndQuery);
    Reply post(quint16 port, const QByteArray& body);

    QTemporaryDir m_dir;
    int m_stores = 0;
};

void TestServerAbuse::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

std::unique_ptr<ServerProcess> TestServerAbuse::startServer(const QStringList& extra, QString* database)
{
    const QString file = m_dir.filePath(QStringLiteral("store_%1/scores.db").arg(++m_stores));
    if (database)
        *database = file;
    auto server = std::make_unique<ServerProcess>();
    QString error;
    if (!server->start(QStringList{QStringLiteral("--database"), QStringLiteral("sqlite:") + file} + extra, &error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    return server;
}

Reply TestServerAbuse::get(quint16 port, const QByteArray& pathAndQuery)
{
    HttpConnection connection(port);
    return connection.exchange(getRequest(pathAndQuery));
}

Reply TestServerAbuse::post(quint16 port, const QByteArray& body)
{
    HttpConnection connection(port);
    return connection.exchange(postRequest(body));
}

namespace {

// What one load client did and saw.
struct LoadClient
{
    qint64 requests = 0;
    qint64 uploads = 0;
    qint64 errors = 0;
    QStringList firstErrors;
    QHash<QString, QSet<QString>> acknowledged;  // mode -> dates of its acknowledged records
    QList<QByteArray> sent;                      // acknowledged records, to send again

    void fail(const QString& what)
    {
        ++errors;
        if (firstErrors.size() < 5)
            firstErrors.append(what);
    }
};

// One of the load's clients: keep-alive connection (now and then a new one),
// table reads, own-score reads, uploads of new and already sent records, the
// pages. Every reply is checked; an acknowledged record must be listed at once.
void runLoadClient(int index, quint16 port, const QDeadlineTimer& until,
                   const QHash<QString, const RecordFactory*>& factories, LoadClient* client)
{
    QRandomGenerator random(quint32(1000 + index));
    const QStringList modes = GameMode::rankedOnlineTexts();
    const QString player = QStringLiteral("Load %1").arg(index, 2, 10, QLatin1Char('0'));
    QHash<QString, QByteArray> playerLines;
    for (const QString& mode : modes)
        playerLines[mode] = factories[mode]->playerLine(player);
    // Each client's games a few months apart from the next client's, all in the game's past.
    qint64 serial = qint64(index) * 5'000'000;
    HttpConnection connection(port);

    while (!until.hasExpired()) {
        if (random.bounded(10) == 0)
            connection.close();
        const int action = random.bounded(100);
        const QString mode = modes[random.bounded(int(modes.size()))];
        ++client->requests;
        if (action < 30) {
            // An upload of new records, sometimes with one sent before.
            QList<QByteArray> records;
            QList<std::pair<QString, QString>> made;  // mode, date
            const int fresh = 1 + random.bounded(4);
            for (int i = 0; i < fresh; ++i) {
                const QString recordMode = modes[random.bounded(int(modes.size()))];
                ++serial;
                records.append(factories[recordMode]->make(playerLines[recordMode], recordDate(serial)));
                made.append({recordMode, recordDateText(serial)});
            }
            const bool again = !client->sent.isEmpty() && random.bounded(3) == 0;
            if (again)
                records.insert(random.bounded(int(records.size()) + 1),
                               client->sent[random.bounded(int(client->sent.size()))]);
            const Reply reply = connection.exchange(postRequest(Upload::formBody(Upload::text(records))));
            const QStringList expected = counts(int(records.size()), fresh, again ? 1 : 0, 0, 0);
            if (reply.status != 200 || summaryOf(reply.body) != expected) {
                client->fail(QStringLiteral("upload: ") + reply.describe());
                continue;
            }
            ++client->uploads;
            for (qsizetype i = 0; i < made.size(); ++i)
                client->acknowledged[made[i].first].insert(made[i].second);
            for (const QByteArray& record : std::as_const(records)) {
                if (client->sent.size() < 50)
                    client->sent.append(record);
            }
        } else if (action < 75) {
            const bool gzip = random.bounded(2) == 0;
            const Reply reply =
                connection.exchange(getRequest(tablePath(mode), gzip ? "Accept-Encoding: gzip\r\n" : ""));
            if (reply.status != 200) {
                client->fail(QStringLiteral("table: ") + reply.describe());
            } else if (gzip) {
                if (reply.field("Content-Encoding") != "gzip" || !reply.body.startsWith("\x1f\x8b"))
                    client->fail(QStringLiteral("table: not gzip"));
            } else if (!reply.body.startsWith("LOADED\n")
                       || reply.body.count('\n') - 1 < client->acknowledged.value(mode).size()) {
                client->fail(QStringLiteral("table: %1 lines, fewer than this client's %2")
                                 .arg(reply.body.count('\n') - 1)
                                 .arg(client->acknowledged.value(mode).size()));
            }
        } else if (action < 90) {
            // Acknowledged means listed: exactly this player's records, at once.
            const Reply reply = connection.exchange(getRequest(ownPath(player, mode)));
            const QStringList dates = datesOf(reply.body);
            if (reply.status != 200 || QSet<QString>(dates.begin(), dates.end()) != client->acknowledged.value(mode)
                || dates.size() != client->acknowledged.value(mode).size())
                client->fail(QStringLiteral("own scores of %1 in %2: %3 rows, %4 acknowledged (%5)")
                                 .arg(player, mode)
                                 .arg(dates.size())
                                 .arg(client->acknowledged.value(mode).size())
                                 .arg(reply.describe().left(120)));
        } else {
            const bool home = random.bounded(2) == 0;
            const Reply reply = connection.exchange(getRequest(home ? "/" : "/app/uploadscores.php"));
            const QString title = home ? QStringLiteral("Quintara High Scores") : QStringLiteral("Quintara Upload Loaded");
            if (reply.status != 200 || titleOf(reply.body) != title)
                client->fail(QStringLiteral("page: ") + reply.describe());
        }
    }
}

} // namespace

void TestServerAbuse::manyClientsLoseNothing()
{
    constexpr int Clients = 64;
    bool ok = false;
    int seconds = qEnvironmentVariableIntValue("QUINTARA_ABUSE_SECONDS", &ok);
    if (!ok || seconds < 1)
        seconds = DefaultLoadSeconds;
    QString database;
    // All clients share one address here: no per-client rate.
    std::unique_ptr<ServerProcess> server = startServer({QStringLiteral("--upload-rate"), QStringLiteral("0")}, &database);
    QVERIFY(server);
    const quint16 port = quint16(server->port());

    const RecordFactory training(QStringLiteral("Training"), {20, 30});
    const RecordFactory knockout(QStringLiteral("Knockout"), {0, 0, 0});
    const RecordFactory reverse(QStringLiteral("Reverse Training"), {40});
    const RecordFactory ear(QStringLiteral("Ear Training"), {50, 0});
    const QHash<QString, const RecordFactory*> factories{
        {QStringLiteral("Training"), &training},
        {QStringLiteral("Knockout"), &knockout},
        {QStringLiteral("Reverse Training"), &reverse},
        {QStringLiteral("Ear Training"), &ear}};

    std::vector<LoadClient> clients(Clients);
    std::vector<std::thread> threads;
    QElapsedTimer clock;
    clock.start();
    const QDeadlineTimer until(std::chrono::seconds{seconds});
    for (int i = 0; i < Clients; ++i)
        threads.emplace_back(runLoadClient, i, port, std::cref(until), std::cref(factories), &clients[i]);
    for (std::thread& thread : threads)
        thread.join();
    const double elapsed = double(clock.elapsed()) / 1000.0;

    qint64 requests = 0, uploads = 0, errors = 0, acknowledged = 0;
    QStringList firstErrors;
    for (const LoadClient& client : clients) {
        requests += client.requests;
        uploads += client.uploads;
        errors += client.errors;
        firstErrors += client.firstErrors;
        for (const QSet<QString>& dates : client.acknowledged)
            acknowledged += dates.size();
    }

    // Afterwards every acknowledged record is listed, once, under its player.
    qint64 found = 0;
    for (int i = 0; i < Clients; ++i) {
        const QString player = QStringLiteral("Load %1").arg(i, 2, 10, QLatin1Char('0'));
        for (const QString& mode : GameMode::rankedOnlineTexts()) {
            const Reply reply = get(port, ownPath(player, mode));
            QCOMPARE(reply.status, 200);
            const QStringList dates = datesOf(reply.body);
            found += dates.size();
            QCOMPARE(QSet<QString>(dates.begin(), dates.end()), clients[i].acknowledged.value(mode));
            QCOMPARE(dates.size(), clients[i].acknowledged.value(mode).size());
        }
    }
    qint64 listed = 0;
    for (const QString& mode : GameMode::rankedOnlineTexts())
        listed += get(port, tablePath(mode)).body.count('\n') - 1;

    qInfo("load: %d clients for %.1f s: %lld requests (%.0f/s), %lld errors, %lld uploads acknowledged "
          "holding %lld new records; found under their players %lld, listed in the tables %lld",
          Clients, elapsed, requests, double(requests) / elapsed, errors, uploads, acknowledged, found, listed);
    QVERIFY2(errors == 0, qPrintable(firstErrors.join(QLatin1Char('\n'))));
    QVERIFY(uploads > 0);
    QCOMPARE(found, acknowledged);
    QCOMPARE(listed, acknowledged);

    // And they are in the store: the same after a restart.
    QVERIFY(server->stop());
    qint64 stored = 0;
    QString problem;
    QVERIFY2(storeIntact(database, &stored, &problem), qPrintable(problem));
    QCOMPARE(stored, acknowledged);
}

void TestServerAbuse::idleConnectionsDoNotStopOthers()
{
    constexpr int Idle = 500;
    std::unique_ptr<ServerProcess> server = startServer({QStringLiteral("--read-timeout"), QStringLiteral("5")});
    QVERIFY(server);
    const quint16 port = quint16(server->port());
    std::vector<std::unique_ptr<HttpConnection>> idle;
    for (int i = 0; i < Idle; ++i) {
        auto connection = std::make_unique<HttpConnection>(port);
        QString error;
        QVERIFY2(connection->open(&error), qPrintable(error));
        QVERIFY(connection->send("GET /app/allhighscores.php?gamemo"));
        idle.push_back(std::move(connection));
    }

    // Others are served while all of them hang on: reads, an upload, the pages.
    const QByteArray record = Upload::record(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"),
                                             QStringLiteral("Anna"), {5});
    QCOMPARE(summaryOf(post(port, Upload::formBody(Upload::text({record}))).body), counts(1, 1, 0, 0, 0));
    for (int i = 0; i < 20; ++i) {
        const Reply reply = get(port, tablePath(QStringLiteral("Training")));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, QByteArray("LOADED\n1 --- 5 --- Anna --- 07-03-2009 14:05:09\n"));
    }
    QCOMPARE(get(port, "/").status, 200);
    // Served before the idle ones were given up: they are all still open.
    int open = 0;
    for (const auto& connection : idle)
        open += connection->stillOpenAndSilent() ? 1 : 0;
    QCOMPARE(open, Idle);

    // Then the server drops them, unanswered, once their read time is over.
    int dropped = 0;
    for (const auto& connection : idle)
        dropped += connection->waitForClose() ? 1 : 0;
    QCOMPARE(dropped, Idle);
    QCOMPARE(get(port, "/").status, 200);
    QVERIFY(server->stop());
}

void TestServerAbuse::malformedRequestsGetClearErrors_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("halfClose");  // the client sends no more after it
    QTest::addColumn<int>("status");      // 0: closed without a reply
    QTest::addColumn<QByteArray>("replyHolds");

    const QByteArray host = "Host: x\r\n";
    const QByteArray form = "Content-Type: application/x-www-form-urlencoded\r\n";
    auto post = [&](const QByteArray& body, const QByteArray& type) {
        return "POST /app/uploadscores.php HTTP/1.1\r\n" + host + type + "Content-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    };
    const QByteArray good = Upload::formBody(Upload::text({Upload::record(
        QStringLiteral("Knockout"), QStringLiteral("08-03-2009 10:00:00"), QStringLiteral("Bob"), {0, 0})}));

    // Request lines.
    QTest::newRow("not HTTP") << QByteArray("NONSENSE\r\n\r\n") << false << 0 << QByteArray();
    QTest::newRow("binary") << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11) << false << 0
                            << QByteArray();
    QTest::newRow("unknown method") << "BREW / HTTP/1.1\r\n" + host + "\r\n" << false << 0 << QByteArray();
    QTest::newRow("no version, taken as HTTP/0.9") << QByteArray("GET /\r\n\r\n") << false << 200
                                                   << QByteArray("Quintara High Scores");
    QTest::newRow("space in the path") << "GET /app/all highscores.php HTTP/1.1\r\n" + host + "\r\n" << false << 0
                                       << QByteArray();
    QTest::newRow("control byte in the path") << "GET /\x01 HTTP/1.1\r\n" + host + "\r\n" << false << 0 << QByteArray();
    QTest::newRow("version 7.3") << "GET /app/other HTTP/7.3\r\n" + host + "\r\n" << false << 404
                                 << QByteArray("Not found");
    QTest::newRow("unfinished request line") << QByteArray("GET /app/allhigh") << true << 0 << QByteArray();
    QTest::newRow("method not allowed") << "PUT / HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n" << false << 405
                                        << QByteArray("Allow: GET");
    QTest::newRow("unknown route") << "GET /app/admin.php HTTP/1.1\r\n" + host + "\r\n" << false << 404
                                   << QByteArray("Not found");
    // Queries.
    QTest::newRow("broken escape in a query") << "GET /app/allhighscores.php?gamemode=%G1 HTTP/1.1\r\n" + host + "\r\n"
                                              << false << 400 << QByteArray("Malformed query");
    QTest::newRow("escape cut off in a query") << "GET /app/myhighscores.php?user=%4 HTTP/1.1\r\n" + host + "\r\n"
                                               << false << 400 << QByteArray("Malformed query");
    QTest::newRow("control bytes in a query")
        << "GET /app/myhighscores.php?user=%00%0A%0D%FF&gamemode=Training%00 HTTP/1.1\r\n" + host + "\r\n" << false
        << 200 << QByteArray("\r\n\r\nLOADED\n");
    QTest::newRow("unknown mode") << "GET /app/allhighscores.php?gamemode=%27%3B%20DROP HTTP/1.1\r\n" + host + "\r\n"
                                  << false << 200 << QByteArray("\r\n\r\nLOADED\n");
    // Header fields.
    QTest::newRow("field without colon") << QByteArray("GET / HTTP/1.1\r\nHost x\r\n\r\n") << false << 0 << QByteArray();
    // The parser takes the space as part of the name: an unknown field.
    QTest::newRow("space before colon") << QByteArray("GET / HTTP/1.1\r\nHost : x\r\n\r\n") << false << 200
                                        << QByteArray("Quintara High Scores");
    QTest::newRow("line feed only") << QByteArray("GET / HTTP/1.1\nHost: x\n\n") << false << 200
                                    << QByteArray("Quintara High Scores");
    QTest::newRow("unfinished fields") << "GET / HTTP/1.1\r\n" + host + "X-Half: y" << true << 0 << QByteArray();
    QByteArray manyFields = "GET / HTTP/1.1\r\n" + host;
    for (int i = 0; i < 150; ++i)
        manyFields += "X-Field-" + QByteArray::number(i) + ": v\r\n";
    QTest::newRow("150 fields") << manyFields + "\r\n" << false << 0 << QByteArray();
    QTest::newRow("field name of 2000 bytes")
        << "GET / HTTP/1.1\r\n" + host + QByteArray(2000, 'N') + ": v\r\n\r\n" << false << 0 << QByteArray();
    // Bodies and their framing.
    QTest::newRow("two different lengths")
        << "POST /app/uploadscores.php HTTP/1.1\r\n" + host + form + "Content-Length: 5\r\nContent-Length: 6\r\n\r\nab=cd&"
        << false << 0 << QByteArray();
    QTest::newRow("negative length") << "POST /app/uploadscores.php HTTP/1.1\r\n" + host + form
                                            + "Content-Length: -5\r\n\r\n"
                                     << false << 0 << QByteArray();
    QTest::newRow("length not a number") << "POST /app/uploadscores.php HTTP/1.1\r\n" + host + form
                                                + "Content-Length: 12abc\r\n\r\n"
                                         << false << 0 << QByteArray();
    QTest::newRow("length of 20 digits") << "POST /app/uploadscores.php HTTP/1.1\r\n" + host + form
                                                + "Content-Length: 99999999999999999999\r\n\r\n"
                                         << false << 0 << QByteArray();
    QTest::newRow("length and chunked") << "POST /app/uploadscores.php HTTP/1.1\r\n" + host + form
                                               + "Content-Length: 4\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                 "4\r\na=bc\r\n0\r\n\r\n"
                                        << false << 0 << QByteArray();
    QTest::newRow("bad chunk size") << "POST /app/uploadscores.php HTTP/1.1\r\n" + host + form
                                           + "Transfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n"
                                    << false << 0 << QByteArray();
    QTest::newRow("body cut short") << "POST /app/uploadscores.php HTTP/1.1\r\n" + host + form
                                           + "Content-Length: 500\r\n\r\n" + good.left(100)
                                    << true << 0 << QByteArray();
    QTest::newRow("chunked body cut short") << "POST /app/uploadscores.php HTTP/1.1\r\n" + host + form
                                                   + "Transfer-Encoding: chunked\r\n\r\n100\r\nuploaddata=abc"
                                            << true << 0 << QByteArray();
    // What follows the declared body is the next request, never more body.
    QTest::newRow("body longer than said")
        << "POST /app/uploadscores.php HTTP/1.1\r\n" + host + form + "Content-Length: 4\r\n\r\nab=c"
               + "GET / HTTP/1.1\r\n" + host + "\r\n"
        << false << 400 << QByteArray("holds no uploaddata field");
    // Forms.
    QTest::newRow("not a form") << post(good, "Content-Type: text/plain\r\n") << false << 415
                                << QByteArray("Quintara Upload Rejected");
    QTest::newRow("no content type") << post(good, "") << false << 415 << QByteArray("Quintara Upload Rejected");
    QTest::newRow("broken escape in a form") << post(good + "&x=%Z0", form) << false << 400
                                             << QByteArray("not a well-formed form");
    QTest::newRow("no uploaddata") << post("submitbutton=Upload&uploaddat=x", form) << false << 400
                                   << QByteArray("holds no uploaddata field");
    QTest::newRow("empty uploaddata") << post("uploaddata=&submitbutton=Upload", form) << false << 200
                                      << QByteArray("Records received: 0<br>");
    QTest::newRow("binary uploaddata") << post("uploaddata=%00%FF%FE%0D%0ANEXTFILE%0D%0A%01%02", form) << false << 200
                                       << QByteArray("Rejected: 2<br>");
    QTest::newRow("record of a made-up mode")
        << post(Upload::formBody(Upload::text({Upload::scrambled(
                    Upload::header(QStringLiteral("07032009140509.ats"), QStringLiteral("Anna"),
                                   QStringLiteral("07-03-2009 14:05:09"), QStringLiteral("Marathon"))
                    << Upload::addScore(QStringLiteral("07-03-2009 14:05:10"), 5))})),
                form)
        << false << 200 << QByteArray("Record 1: Unknown game mode: Marathon");
    QTest::newRow("upload through a query") << "GET /app/uploadscores.php?" + good + " HTTP/1.1\r\n" + host + "\r\n"
                                            << false << 200 << QByteArray("Quintara Upload Loaded");
}

void TestServerAbuse::malformedRequestsGetClearErrors()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, halfClose);
    QFETCH(int, status);
    QFETCH(QByteArray, replyHolds);
    std::unique_ptr<ServerProcess> server = startServer();
    QVERIFY(server);
    const quint16 port = quint16(server->port());
    const QByteArray record = Upload::record(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"),
                                             QStringLiteral("Anna"), {5});
    QCOMPARE(summaryOf(post(port, Upload::formBody(Upload::text({record}))).body), counts(1, 1, 0, 0, 0));
    const QByteArray table = get(port, tablePath(QStringLiteral("Training"))).body;

    HttpConnection connection(port);
    QString error;
    QVERIFY2(connection.open(&error), qPrintable(error));
    QVERIFY(connection.send(request) || status == 0);
    if (halfClose)
        connection.halfClose();
    const Reply reply = connection.readReply();
    QVERIFY2(reply.status == status, qPrintable(reply.describe()));
    if (status == 0) {
        QVERIFY2(reply.closed, qPrintable(reply.error));
    } else {
        const QByteArray whole = reply.head + "\r\n\r\n" + reply.body;
        QVERIFY2(whole.contains(replyHolds), whole.left(600).constData());
        QVERIFY(!whole.contains("<script"));
    }

    // The server serves on, and the store holds what it held.
    QCOMPARE(get(port, tablePath(QStringLiteral("Training"))).body, table);
    QCOMPARE(get(port, "/").status, 200);
    QVERIFY(server->running());
    QVERIFY(server->stop());
}

void TestServerAbuse::hostileNamesRoundTrip_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("mode");
    QTest::newRow("SQL") << QStringLiteral("Robert'); DROP TABLE scores;--") << QStringLiteral("Training");
    QTest::newRow("HTML") << QStringLiteral("<script>alert(1)</script>") << QStringLiteral("Knockout");
    QTest::newRow("quotes and entities") << QStringLiteral("\"O'Brien\" &amp; <b>co</b>")
                                         << QStringLiteral("Reverse Training");
    QTest::newRow("escapes and plus") << QStringLiteral("100% + %41 = ?&x=1") << QStringLiteral("Training");
}

void TestServerAbuse::hostileNamesRoundTrip()
{
    QFETCH(QString, player);
    QFETCH(QString, mode);
    QString database;
    std::unique_ptr<ServerProcess> server = startServer({}, &database);
    QVERIFY(server);
    quint16 port = quint16(server->port());
    const QList<int> points = mode == QLatin1String("Knockout") ? QList<int>{0, 0, 0} : QList<int>{30};
    const QByteArray hostile = Upload::record(mode, QStringLiteral("07-03-2009 14:05:09"), player, points);
    const QList<int> plainPoints = mode == QLatin1String("Knockout") ? QList<int>{0} : QList<int>{1};
    const QByteArray plain = Upload::record(mode, QStringLiteral("08-03-2009 10:00:00"), QStringLiteral("Anna"), plainPoints);
    QCOMPARE(summaryOf(post(port, Upload::formBody(Upload::text({hostile, plain}))).body), counts(2, 2, 0, 0, 0));

    // Text replies give the name back as it is.
    const QByteArray score = mode == QLatin1String("Knockout") ? "3" : "30";
    const QByteArray table = "LOADED\n1 --- " + score + " --- " + player.toUtf8()
        + " --- 07-03-2009 14:05:09\n2 --- 1 --- Anna --- 08-03-2009 10:00:00\n";
    QCOMPARE(get(port, tablePath(mode)).body, table);
    const Reply own = get(port, ownPath(player, mode));
    QCOMPARE(own.status, 200);
    QCOMPARE(datesOf(own.body), QStringList{QStringLiteral("07-03-2009 14:05:09")});
    QVERIFY(own.body.startsWith("LOADED\n1 --- "));

    // The home page shows it as text, never as markup.
    const Reply home = get(port, "/");
    QCOMPARE(home.status, 200);
    QVERIFY2(home.body.contains("<td>" + HtmlEscape(player).toUtf8() + "</td>"), home.body.constData());
    if (player.contains(QLatin1Char('<')) || player.contains(QLatin1Char('&')))
        QVERIFY(!home.body.contains(player.toUtf8()));
    QVERIFY(!home.body.contains("<script"));

    // The store is whole, and the name comes back the same after a restart.
    QVERIFY(server->stop());
    qint64 stored = 0;
    QString problem;
    QVERIFY2(storeIntact(database, &stored, &problem), qPrintable(problem));
    QCOMPARE(stored, 2);
    ServerProcess again;
    QVERIFY2(again.start({QStringLiteral("--database"), QStringLiteral("sqlite:") + database}, &problem),
             qPrintable(problem));
    port = quint16(again.port());
    QCOMPARE(get(port, tablePath(mode)).body, table);
    QCOMPARE(summaryOf(post(port, Upload::formBody(Upload::text({hostile}))).body), counts(1, 0, 1, 0, 0));
    QVERIFY(again.stop());
}

void TestServerAbuse::hundredThousandRecords_data()
{
    QTest::addColumn<bool>("raisedLimit");
    QTest::newRow("default limit") << false;
    QTest::newRow("limit raised") << true;
}

void TestServerAbuse::hundredThousandRecords()
{
    QFETCH(bool, raisedLimit);
    constexpr int Records = 100000;
    QElapsedTimer clock;
    clock.start();
    // Made once for both rows.
    static qint64 madeMs = 0;
    static const QByteArray body = [&clock] {
        const RecordFactory factory(QStringLiteral("Training"), {20, 30});
        const QByteArray playerLine = factory.playerLine(QStringLiteral("Many"));
        QByteArray text;
        for (int i = 0; i < Records; ++i)
            text += factory.make(playerLine, recordDate(i)) + "\r\nNEXTFILE\r\n";
        QByteArray form = Upload::formBody(text);
        madeMs = clock.elapsed();
        return form;
    }();
    QVERIFY(body.size() > qint64(ServerOptions::DefaultMaxUploadBytes));

    const QStringList limit = raisedLimit
        ? QStringList{QStringLiteral("--max-upload-bytes"), QString::number(body.size() + 1024)}
        : QStringList{};
    QString database;
    std::unique_ptr<ServerProcess> server = startServer(limit, &database);
    QVERIFY(server);
    const quint16 port = quint16(server->port());
    HttpConnection connection(port);
    QString error;
    QVERIFY2(connection.open(&error), qPrintable(error));
    clock.restart();
    const QByteArray request = postRequest(body);
    if (!raisedLimit) {
        // Told at once, from the declared length, while the body is on its way.
        QVERIFY(connection.send(QByteArrayView(request).first(64 * 1024)));
        const Reply reply = connection.readReply();
        QCOMPARE(reply.status, 413);
        QCOMPARE(titleOf(reply.body), QStringLiteral("Quintara Upload Too Large"));
        qInfo("100000 records (%lld bytes, made in %lld ms): 413 after %lld ms", qint64(body.size()), madeMs,
              clock.elapsed());
        QCOMPARE(get(port, tablePath(QStringLiteral("Training"))).body, QByteArray("LOADED\n"));
        QVERIFY(server->stop());
        return;
    }

    QVERIFY(connection.send(request));
    const Reply reply = connection.readReply();
    const qint64 uploadMs = clock.restart();
    QVERIFY2(reply.status == 200, qPrintable(reply.describe()));
    QCOMPARE(summaryOf(reply.body), counts(Records, Records, 0, 0, 0));
    const Reply table = get(port, tablePath(QStringLiteral("Training")));
    const qint64 tableMs = clock.restart();
    QCOMPARE(table.body.count('\n'), Records + 1);
    QVERIFY(table.body.startsWith("LOADED\n1 --- 50 --- Many --- 01-01-2009 00:00:00\n"));
    QVERIFY(table.body.endsWith(QStringLiteral("%1 --- 50 --- Many --- %2\n")
                                    .arg(Records)
                                    .arg(recordDateText(Records - 1))
                                    .toUtf8()));
    const Reply home = get(port, "/");
    QVERIFY(home.body.contains("<p>The best 100 of 100000 are shown.</p>"));

    // The game sends them all again next time: all known, nothing twice.
    clock.restart();
    QVERIFY(connection.send(request));
    const Reply again = connection.readReply();
    const qint64 againMs = clock.restart();
    QCOMPARE(summaryOf(again.body), counts(Records, 0, Records, 0, 0));
    qInfo("100000 records (%lld bytes, made in %lld ms): stored and answered in %lld ms, table of 100000 read in "
          "%lld ms, sent again (all known) in %lld ms",
          qint64(body.size()), madeMs, uploadMs, tableMs, againMs);
    QVERIFY(server->stop());
    qint64 stored = 0;
    QVERIFY2(storeIntact(database, &stored, &error), qPrintable(error));
    QCOMPARE(stored, Records);
}

void TestServerAbuse::killDuringUploadKeepsAcknowledged()
{
    constexpr int Uploaders = 8;
    QString database;
    std::unique_ptr<ServerProcess> server = startServer({QStringLiteral("--upload-rate"), QStringLiteral("0")}, &database);
    QVERIFY(server);
    const quint16 port = quint16(server->port());
    const RecordFactory factory(QStringLiteral("Training"), {20, 30});

    // A big upload is on its way when the server is killed: half its body sent.
    QByteArray bigText;
    for (int i = 0; i < 2000; ++i)
        bigText += factory.make(factory.playerLine(QStringLiteral("Cut")), recordDate(90'000'000 + i))
            + "\r\nNEXTFILE\r\n";
    const QByteArray bigRequest = postRequest(Upload::formBody(bigText));
    HttpConnection cut(port);
    QString error;
    QVERIFY2(cut.open(&error), qPrintable(error));

    // Meanwhile others upload and note what was acknowledged.
    std::atomic<bool> killed{false};
    std::vector<QSet<QString>> acknowledged(Uploaders);
    std::vector<std::atomic<int>> acknowledgedUploads(Uploaders);
    std::vector<QSet<QString>> sent(Uploaders);
    std::vector<std::thread> threads;
    for (int u = 0; u < Uploaders; ++u) {
        threads.emplace_back([&, u] {
            const QByteArray line = factory.playerLine(QStringLiteral("Up %1").arg(u));
            qint64 serial = qint64(u) * 10'000'000;
            HttpConnection connection(port);
            while (!killed) {
                QList<QByteArray> records;
                QStringList dates;
                for (int i = 0; i < 5; ++i) {
                    ++serial;
                    records.append(factory.make(line, recordDate(serial)));
                    dates.append(recordDateText(serial));
                }
                for (const QString& date : std::as_const(dates))
                    sent[u].insert(date);
                const Reply reply = connection.exchange(postRequest(Upload::formBody(Upload::text(records))));
                if (reply.status == 200 && summaryOf(reply.body) == counts(5, 5, 0, 0, 0)) {
                    for (const QString& date : std::as_const(dates))
                        acknowledged[u].insert(date);
                    ++acknowledgedUploads[u];
                } else if (!killed) {
                    qWarning("upload failed before the kill: %s", qPrintable(reply.describe()));
                }
            }
        });
    }
    // Until each uploader has had some acknowledged, then into the big body.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(acknowledgedUploads.begin(), acknowledgedUploads.end(),
                                         [](const std::atomic<int>& a) { return a >= 2; }),
                             60000);
    QVERIFY(cut.send(QByteArrayView(bigRequest).first(bigRequest.size() / 2)));
    QTest::qWait(200);  // for the server to read what is sent
    killed = true;
    server->kill();
    for (std::thread& thread : threads)
        thread.join();
    // The cut upload got no answer.
    QCOMPARE(cut.readReply().status, 0);

    // Started again on the store as the kill left it.
    ServerProcess again;
    QVERIFY2(again.start({QStringLiteral("--database"), QStringLiteral("sqlite:") + database}, &error),
             qPrintable(error));
    const quint16 newPort = quint16(again.port());
    qint64 acknowledgedCount = 0, foundCount = 0;
    for (int u = 0; u < Uploaders; ++u) {
        const QStringList dates = datesOf(get(newPort, ownPath(QStringLiteral("Up %1").arg(u), QStringLiteral("Training"))).body);
        const QSet<QString> found(dates.begin(), dates.end());
        // Every acknowledged record is kept; anything else kept was at least sent.
        QVERIFY(found.contains(acknowledged[u]));
        QVERIFY(sent[u].contains(found));
        QCOMPARE(dates.size(), found.size());
        acknowledgedCount += acknowledged[u].size();
        foundCount += found.size();
    }
    // Nothing of the cut upload.
    QCOMPARE(get(newPort, ownPath(QStringLiteral("Cut"), QStringLiteral("Training"))).body, QByteArray("LOADED\n"));
    qint64 rows = 0;
    QVERIFY2(storeIntact(database, &rows, &error), qPrintable(error));
    QCOMPARE(rows, foundCount);
    qInfo("killed during uploads: %lld records acknowledged before the kill, %lld found after the restart",
          acknowledgedCount, foundCount);

    // The store takes uploads again, the cut one included.
    const QByteArray body = Upload::formBody(bigText);
    QCOMPARE(summaryOf(post(newPort, body).body), counts(2000, 2000, 0, 0, 0));
    QVERIFY(again.stop());
}

void TestServerAbuse::stopWithOpenConnectionsEndsCleanly()
{
    // Found by fuzzing the routes in-process: an upload answered after the
    // stop had begun was let go after the server itself, and so touched its
    // freed connection count. Here an upload that takes a while to check is
    // under way when SIGTERM comes, beside idle and half-sent connections.
    const RecordFactory factory(QStringLiteral("Training"), {20, 30});
    const QByteArray playerLine = factory.playerLine(QStringLiteral("Late"));
    QByteArray text;
    for (int i = 0; i < 30000; ++i)
        text += factory.make(playerLine, recordDate(i)) + "\r\nNEXTFILE\r\n";
    const QByteArray upload = postRequest(Upload::formBody(text));
    std::unique_ptr<ServerProcess> server =
        startServer({QStringLiteral("--max-upload-bytes"), QString::number(upload.size())});
    QVERIFY(server);
    const quint16 port = quint16(server->port());
    HttpConnection kept(port);
    QCOMPARE(kept.exchange(getRequest("/")).status, 200);  // kept alive, idle
    HttpConnection halfLine(port);
    QString error;
    QVERIFY2(halfLine.open(&error), qPrintable(error));
    QVERIFY(halfLine.send("GET /app/allhigh"));
    std::vector<std::unique_ptr<HttpConnection>> idle;
    for (int i = 0; i < 20; ++i) {
        idle.push_back(std::make_unique<HttpConnection>(port));
        QVERIFY2(idle.back()->open(&error), qPrintable(error));
    }
    HttpConnection uploading(port);
    QVERIFY2(uploading.open(&error), qPrintable(error));
    QVERIFY(uploading.send(upload));
    QTest::qWait(300);  // taken in whole; its check takes over a second

    // The writer finishes the upload it took before the server ends.
    const bool clean = server->stop(120000);
    const QByteArray log = server->log();
    // A sanitizer's report, when the server has one, starts with "ERROR".
    QVERIFY2(clean, log.mid(std::max(qsizetype(0), log.indexOf("ERROR:")), 2500).constData());
    const qsizetype stopping = log.indexOf("stopping");
    const qsizetype stored = log.indexOf("upload from 127.0.0.1: received 30000, stored 30000");
    // The upload was finished (and committed) after the stop began.
    QVERIFY2(stopping >= 0 && stored > stopping, log.constData());
    QVERIFY(kept.waitForClose());
}

void TestServerAbuse::uploadFillingTheConnectionLimitKeepsTheServerUp()
{
    // Found by fuzzing the routes with the server on a thread of the fuzzing
    // process, under a ServerControl: when every connection the limit allows
    // was an upload waiting for the writer, its client gone, the I/O thread
    // had nothing left to wait for and the server ended silently, exit code
    // 0, with the upload still in the writer's hands. (The program itself
    // also waits for SIGTERM, which kept its I/O thread from ending.) One
    // connection allowed makes that moment certain.
    constexpr int Records = 5000;
    ServerOptions options;
    options.port = 0;
    QString error;
    const std::optional<DatabaseUrl> url = DatabaseUrl::parse(
        QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("in_process/scores.db")), QString(), QString(), &error);
    QVERIFY2(url, qPrintable(error));
    options.database = *url;
    options.maxConnections = 1;
    ServerControl control;
    int exitCode = -1;
    std::thread thread([&] { exitCode = RunServer(options, &control); });
    auto stopServer = qScopeGuard([&] {
        control.stop();
        thread.join();
    });
    const quint16 port = control.waitUntilListening();
    QVERIFY(port != 0);

    const RecordFactory factory(QStringLiteral("Knockout"), {0, 0});
    const QByteArray playerLine = factory.playerLine(QStringLiteral("Gone"));
    QByteArray text;
    for (int i = 0; i < Records; ++i)
        text += factory.make(playerLine, recordDate(i)) + "\r\nNEXTFILE\r\n";
    HttpConnection upload(port);
    QVERIFY2(upload.open(&error), qPrintable(error));
    QVERIFY(upload.send(postRequest(Upload::formBody(text))));
    // The client sends no more and goes without waiting for the answer.
    upload.halfClose();
    QVERIFY(upload.drainUntilClosed());

    // The upload is stored, and the server serves on.
    QTRY_COMPARE_WITH_TIMEOUT(get(port, tablePath(QStringLiteral("Knockout"))).body.count('\n'),
                              qsizetype(Records + 1), 30000);
    QCOMPARE(get(port, "/").status, 200);
    control.stop();
    thread.join();
    QCOMPARE(exitCode, 0);
    // Stopping again, and after the end, is harmless.
    control.stop();
    QCOMPARE(control.waitUntilListening(), quint16(0));
    stopServer.dismiss();
}

namespace {

// One score row as an older server stored it, written into the store itself.
struct Row
{
    QString player;
    QString stamp;
    int score = 10;
    bool finished = true;
};

// Adds `rows` of `mode` to the SQLite store at `path` (its schema made by
// the server), in one transaction; false with `problem` when that fails.
bool insertRows(const QString& path, const QString& mode, const QList<Row>& rows, QString* problem)
{
    const QString name = QStringLiteral("abuse-insert-%1").arg(QRandomGenerator::global()->generate());
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open() && db.transaction()) {
            QSqlQuery insert(db);
            ok = insert.prepare(QStringLiteral(
                "INSERT INTO scores (content_key, game_mode, record_name, player, stamp, stamp_seconds, score, "
                "finished, uploaded_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)"));
            for (qsizetype i = 0; ok && i < rows.size(); ++i) {
                const QByteArray key = QCryptographicHash::hash(QByteArray::number(QRandomGenerator::global()->generate64())
                                                                    + QByteArray::number(i),
                                                                QCryptographicHash::Sha256)
                                           .toHex();
                const std::optional<qint64> seconds = TimestampToSeconds(rows[i].stamp);
                insert.addBindValue(QString::fromLatin1(key));
                insert.addBindValue(mode);
                // The record name the game gives a game of that time.
                insert.addBindValue(seconds ? RecordFormat::fileName(Upload::at(rows[i].stamp)) : QStringLiteral("x.ats"));
                insert.addBindValue(rows[i].player);
                insert.addBindValue(rows[i].stamp);
                insert.addBindValue(seconds ? QVariant(*seconds) : QVariant(QMetaType::fromType<qlonglong>()));
                insert.addBindValue(rows[i].score);
                insert.addBindValue(rows[i].finished ? 1 : 0);
                ok = insert.exec();
            }
            if (!ok)
                *problem = insert.lastError().text();
            ok = ok && db.commit();
        } else {
            *problem = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The resident memory of process `pid` in bytes, or -1.
qint64 residentBytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

} // namespace

void TestServerAbuse::oneUploadDoesNotHoldUpOthers_data()
{
    QTest::addColumn<QByteArray>("start");  // the upload text before its line breaks
    QTest::addColumn<char>("lineBreak");
    QTest::addColumn<int>("stored");
    QTest::newRow("line feeds") << QByteArray() << '\n' << 0;
    QTest::newRow("carriage returns") << QByteArray() << '\r' << 0;
    QTest::newRow("a record, then line feeds")
        << Upload::record(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"), QStringLiteral("Lf"), {5})
        << '\n' << 1;
}

// An upload as large as the server takes, of nothing but line breaks, was
// checked in time growing with the square of its size (16 MiB: most of an
// hour), and every upload after it waited.
void TestServerAbuse::oneUploadDoesNotHoldUpOthers()
{
    QFETCH(QByteArray, start);
    QFETCH(char, lineBreak);
    QFETCH(int, stored);
    std::unique_ptr<ServerProcess> server = startServer();
    QVERIFY(server);
    const quint16 port = quint16(server->port());
    const QByteArray head = "uploaddata=" + QUrl::toPercentEncoding(start);
    const QByteArray body = head + QByteArray(qsizetype(ServerOptions::DefaultMaxUploadBytes) - head.size(), lineBreak);
    HttpConnection big(port);
    QString error;
    QVERIFY2(big.open(&error), qPrintable(error));
    QVERIFY(big.send(postRequest(body)));
    QTest::qWait(1000);  // for the big upload to reach the checker first

    // A game's upload after it is answered, well within this limit.
    constexpr int AnswerWithinMs = 60000;
    HttpConnection other(port);
    QVERIFY2(other.open(&error), qPrintable(error));
    other.setTimeout(AnswerWithinMs);
    const QByteArray record = Upload::record(QStringLiteral("Training"), QStringLiteral("08-03-2009 10:00:00"),
                                             QStringLiteral("Anna"), {7});
    const Reply reply = other.exchange(postRequest(Upload::formBody(Upload::text({record}))));
    QVERIFY2(reply.status == 200, qPrintable(QStringLiteral("the upload after it: ") + reply.describe()));
    QCOMPARE(summaryOf(reply.body), counts(1, 1, 0, 0, 0));

    big.setTimeout(AnswerWithinMs);
    const Reply bigReply = big.readReply();
    QVERIFY2(bigReply.status == 200, qPrintable(bigReply.describe()));
    QCOMPARE(summaryOf(bigReply.body), counts(stored, stored, 0, 0, 0));
    QVERIFY(server->stop());
}

void TestServerAbuse::fieldRulesAtUpload_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("timestamp");
    QTest::addColumn<QString>("reason");
    const QString stamp = QStringLiteral("07-03-2009 14:05:09");
    // Each made the tables or own-score replies megabytes long, blocking the
    // I/O thread for seconds.
    QTest::newRow("time stamp of a million characters")
        << QByteArray("Stamp") << QString(1000000, QLatin1Char('x'))
        << "Time stamp not a date and time in the form dd-MM-yyyy HH:mm:ss";
    QTest::newRow("name of a million characters") << QByteArray(1000000, 'n') << stamp
                                                  << "Player name longer than 40 characters";
    QTest::newRow("name of 41 characters") << QByteArray(41, 'n') << stamp << "Player name longer than 40 characters";
    // "Ren\xe9" was read as Windows-1252 and so listed as the same player as the UTF-8 "René".
    QTest::newRow("name not UTF-8") << QByteArray("Ren\xe9") << stamp << "Player name not valid UTF-8";
    // A finished game listed as "Anna (*)" looked like an unfinished game of Anna's.
    QTest::newRow("name ending with the unfinished mark") << QByteArray("Anna (*)") << stamp
                                                          << "Player name ends with (*)";
    QTest::newRow("name with a line break") << QByteArray("An\nna") << stamp << "Player name holds a control character";
    QTest::newRow("name with a right-to-left override") << QStringLiteral("\u202Eanna").toUtf8() << stamp
                                                        << "Player name holds an invisible formatting character";
}

void TestServerAbuse::fieldRulesAtUpload()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, timestamp);
    QFETCH(QString, reason);
    std::unique_ptr<ServerProcess> server = startServer({QStringLiteral("--max-upload-bytes"), QStringLiteral("33554432")});
    QVERIFY(server);
    const quint16 port = quint16(server->port());
    const QByteArray good = Upload::recordWithFields(QStringLiteral("René").toUtf8());
    const Reply reply = post(port, Upload::formBody(Upload::text({Upload::recordWithFields(name, timestamp), good})));
    QVERIFY2(reply.status == 200, qPrintable(reply.describe()));
    QCOMPARE(summaryOf(reply.body), counts(2, 1, 0, 0, 1) << QStringLiteral("Record 1: ") + reason);
    // Only the good record is listed.
    QCOMPARE(get(port, tablePath(QStringLiteral("Training"))).body,
             QStringLiteral("LOADED\n1 --- 30 --- René --- 07-03-2009 14:05:09\n").toUtf8());
    QVERIFY(server->stop());
}

namespace {

// A record made by hand from its plain lines after the key-id line: the
// record name of `started`, the header with `timestamp` (the start unless
// given) and `difficulty`, then `entries`.
QByteArray handMade(const QString& gameMode, const QString& started, const QStringList& entries,
                    const QString& timestamp = QString(), const QString& difficulty = QStringLiteral("Easy (48)"))
{
    return Upload::scrambled(QStringList{RecordFormat::fileName(Upload::at(started)),
                                         RecordFormat::userNameLine(QStringLiteral("Cheat")),
                                         QStringLiteral("TIMESTAMP --- ") + (timestamp.isEmpty() ? started : timestamp),
                                         RecordFormat::gameModeLine(gameMode), RecordFormat::difficultyLine(difficulty)}
                             + entries);
}

// An answer line `seconds` after `started`.
QString answerAt(const QString& started, qint64 seconds, const QString& name, int index, const QString& points)
{
    return QStringLiteral("ADDSCORE --- %1 --- %2 --- %3 --- %4")
        .arg(RecordFormat::timestamp(Upload::at(started).addSecs(seconds)), name)
        .arg(index)
        .arg(points);
}

} // namespace

void TestServerAbuse::forgedGamesAreRefused_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("reason");
    const QString start = QStringLiteral("07-03-2009 14:05:09");
    const auto one = [&start](const QString& name, int index, const QString& points) {
        return QStringList{answerAt(start, 11, name, index, points)};
    };
    // Each was stored and ranked: hand-made records, the format's constants being in the open.
    QTest::newRow("10,000,000 points from one answer")
        << handMade("Training", start, one("C", 29, "10000000"))
        << "Answer 1: points not possible for button 29: 10000000 (at most 10000, for an answer at once)";
    QTest::newRow("2147483647 points") << handMade("Training", start, one("C", 29, "2147483647"))
                                       << "Answer 1: points not possible for button 29: 2147483647 (at most 10000, "
                                          "for an answer at once)";
    QTest::newRow("points written 1e9") << handMade("Training", start, one("C", 29, "1e9"))
                                        << "Answer 1: points 1e9 not a plain whole number";
    QTest::newRow("a negative answer balanced by huge ones")
        << handMade("Training", start,
                    {answerAt(start, 11, "C", 29, "-20000"), answerAt(start, 12, "C", 29, "15000"),
                     answerAt(start, 13, "C", 29, "15000")})
        << "Answer 1: points not possible for button 29: -20000 (at most 10000, for an answer at once)";
    QTest::newRow("name not the button's") << handMade("Training", start, one("Bbm", 29, "9000"))
                                           << "Answer 1: button 29 is C, not Bbm";
    QTest::newRow("Reverse Training 10,000,000 points")
        << handMade("Reverse Training", start, one("C", 3, "10000000"))
        << "Answer 1: points not possible for button 29: 10000000 (at most 10000, for an answer at once)";
    QStringList sameSecond;
    for (int k = 0; k < 9999; ++k)
        sameSecond << answerAt(start, 11, "C", 29, "0");
    QTest::newRow("Knockout of 9,999 answers in one second")
        << handMade("Knockout", start, sameSecond + QStringList{QStringLiteral("TOTALSCORE --- 9999")})
        << "More than 5 answers at 07-03-2009 14:05:20: faster than a person answers";
    QTest::newRow("dated 2031") << handMade("Training", "01-06-2031 10:00:00", {answerAt("01-06-2031 10:00:00", 11, "C", 29, "9000")})
                                << "Time stamp 01-06-2031 10:00:00 in the future";
    QTest::newRow("dated 9999") << handMade("Training", "01-01-9999 10:00:00", {answerAt("01-01-9999 10:00:00", 11, "C", 29, "9000")})
                                << "Time stamp 01-01-9999 10:00:00 in the future";
    QTest::newRow("dated 01-01-0001, which won ties")
        << handMade("Training", "01-01-0001 00:00:00", one("C", 29, "9000"))
        << "Time stamp 01-01-0001 00:00:00 before the game existed (01-01-2009)";
    QTest::newRow("time stamp of plain text") << handMade("Training", start, one("C", 29, "9000"), "last Tuesday")
                                              << "Time stamp not a date and time in the form dd-MM-yyyy HH:mm:ss";
    QTest::newRow("answer five years after the start")
        << handMade("Training", start, {answerAt(start, 5 * 365 * 86400, "C", 29, "9000")})
        << "Answer 1 at 06-03-2014 14:05:09, later than the game can last from its start 07-03-2009 14:05:09";
    QTest::newRow("record name unrelated to its time stamp")
        << handMade("Training", "01-01-2010 00:00:00", {answerAt(start, 11, "C", 29, "9000")}, start)
        << "Record name 01012010000000.ats does not match the time stamp 07-03-2009 14:05:09";
    QTest::newRow("difficulty Impossible (9999)")
        << handMade("Training", start, one("C", 29, "9000"), QString(), "Impossible (9999)")
        << "Difficulty not one the game has: Impossible (9999)";
}

// Hand-made games of every kind that was once stored and ranked are refused
// with their reasons; a real game in the same upload is stored.
void TestServerAbuse::forgedGamesAreRefused()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, reason);
    std::unique_ptr<ServerProcess> server = startServer();
    QVERIFY(server);
    const quint16 port = quint16(server->port());
    const QByteArray good = Upload::record(QStringLiteral("Training"), QStringLiteral("08-03-2009 10:00:00"),
                                           QStringLiteral("Anna"), {9000, 7500});
    const Reply reply = post(port, Upload::formBody(Upload::text({record, good})));
    QVERIFY2(reply.status == 200, qPrintable(reply.describe()));
    QCOMPARE(summaryOf(reply.body), counts(2, 1, 0, 0, 1) << QStringLiteral("Record 1: ") + reason);
    for (const QString& mode : GameMode::texts()) {
        const QByteArray expected = mode == QLatin1String("Training")
            ? QByteArray("LOADED\n1 --- 16500 --- Anna --- 08-03-2009 10:00:00\n")
            : QByteArray("LOADED\n");
        QCOMPARE(get(port, tablePath(mode)).body, expected);
    }
    QVERIFY(server->stop());
}

// Scores an older server stored in breach of the field rules, or that no
// game can reach, are hidden (kept, not listed) when the server reads its
// store, and the log counts them.
void TestServerAbuse::storedScoresBreakingTheRulesAreHidden()
{
    QString database;
    std::unique_ptr<ServerProcess> server = startServer({}, &database);
    QVERIFY(server);
    QVERIFY(server->stop());
    const QString hugeStamp(4000000, QLatin1Char('x'));
    const QList<Row> rows{
        {QStringLiteral("Anna"), QStringLiteral("07-03-2009 14:05:09"), 30, true},
        {QStringLiteral("Stamp"), hugeStamp, 40, true},
        {QString(4000000, QLatin1Char('n')), QStringLiteral("07-03-2009 14:05:09"), 50, true},
        {QStringLiteral("Bo\n"), QStringLiteral("07-03-2009 14:05:09"), 20, true},
        {QStringLiteral("Carl (*)"), QStringLiteral("07-03-2009 14:05:09"), 25, true},
        // No game reaches these: a score past 25 answers at once, a date years ahead.
        {QStringLiteral("Cheat"), QStringLiteral("07-03-2009 14:05:09"), 10000000, true},
        {QStringLiteral("Seer"), QStringLiteral("01-06-2031 10:00:00"), 30, true},
    };
    QString problem;
    QVERIFY2(insertRows(database, QStringLiteral("Training"), rows, &problem), qPrintable(problem));

    for (int run = 0; run < 2; ++run) {
        ServerProcess again;
        QVERIFY2(again.start({QStringLiteral("--database"), QStringLiteral("sqlite:") + database}, &problem),
                 qPrintable(problem));
        const quint16 port = quint16(again.port());
        QCOMPARE(get(port, tablePath(QStringLiteral("Training"))).body,
                 QByteArray("LOADED\n1 --- 30 --- Anna --- 07-03-2009 14:05:09\n"));
        QVERIFY(get(port, "/").body.size() < 100000);
        // Own-score requests of the player with the huge date, pipelined: all
        // answered at once, and without the hidden score.
        HttpConnection connection(port);
        QVERIFY2(connection.open(&problem), qPrintable(problem));
        connection.setTimeout(30000);
        QVERIFY(connection.send(getRequest(ownPath(QStringLiteral("Stamp"), QStringLiteral("Training"))).repeated(16)));
        for (int i = 0; i < 16; ++i) {
            const Reply reply = connection.readReply();
            QVERIFY2(reply.status == 200, qPrintable(reply.describe()));
            QCOMPARE(reply.body, QByteArray("LOADED\n"));
        }
        QVERIFY(again.stop());
        const QByteArray log = again.log();
        if (run == 0) {
            // Counted once, when they are hidden, with their reasons.
            QVERIFY2(log.contains("hid 6 stored Training scores that break the upload rules"), log.constData());
            QVERIFY2(log.contains("Player name longer than 40 characters: 1"), log.constData());
            QVERIFY2(log.contains("Score 10000000 higher than a game can reach (437600): 1"), log.constData());
            QVERIFY2(log.contains("Time stamp 01-06-2031 10:00:00 in the future: 1"), log.constData());
        } else {
            QVERIFY2(!log.contains("hid "), log.constData());
        }
    }
    // Hidden, not deleted.
    qint64 stored = 0;
    QVERIFY2(storeIntact(database, &stored, &problem), qPrintable(problem));
    QCOMPARE(stored, rows.size());
}

void TestServerAbuse::removedDatabaseIsNoticed_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("removed") << false;
    QTest::newRow("replaced by a copy") << true;
}

// Once its database file is removed (or replaced) under it, the server
// refuses uploads rather than acknowledge scores that a restart would lose.
void TestServerAbuse::removedDatabaseIsNoticed()
{
    QFETCH(bool, replaced);
    QString database;
    std::unique_ptr<ServerProcess> server = startServer({}, &database);
    QVERIFY(server);
    const quint16 port = quint16(server->port());
    const QByteArray first = Upload::record(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"),
                                            QStringLiteral("Anna"), {5});
    QCOMPARE(summaryOf(post(port, Upload::formBody(Upload::text({first}))).body), counts(1, 1, 0, 0, 0));

    const QString copy = database + QStringLiteral(".copy");
    if (replaced)
        QVERIFY(QFile::copy(database, copy));
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(database + suffix);
    if (replaced)
        QVERIFY(QFile::rename(copy, database));

    const QByteArray second = Upload::record(QStringLiteral("Training"), QStringLiteral("08-03-2009 10:00:00"),
                                             QStringLiteral("Bob"), {6});
    const Reply reply = post(port, Upload::formBody(Upload::text({second})));
    QVERIFY2(reply.status == 503, qPrintable(reply.describe()));
    QCOMPARE(titleOf(reply.body), QStringLiteral("Quintara Upload Failed"));
    QCOMPARE(get(port, tablePath(QStringLiteral("Training"))).body,
             QByteArray("LOADED\n1 --- 5 --- Anna --- 07-03-2009 14:05:09\n"));
    QVERIFY(server->stop());
    const QByteArray log = server->log();
    QVERIFY2(log.contains(replaced ? "was replaced" : "was removed"), log.constData());
}

// Twenty or more requests sent in one go got three answers and a closed connection.
void TestServerAbuse::pipelinedRequestsAreAllAnswered()
{
    constexpr int Requests = 1000;
    std::unique_ptr<ServerProcess> server = startServer();
    QVERIFY(server);
    const quint16 port = quint16(server->port());
    const QByteArray record = Upload::record(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"),
                                             QStringLiteral("Anna"), {5});
    QCOMPARE(summaryOf(post(port, Upload::formBody(Upload::text({record}))).body), counts(1, 1, 0, 0, 0));

    const QList<QByteArray> kinds{getRequest(tablePath(QStringLiteral("Training"))),
                                  getRequest(ownPath(QStringLiteral("Anna"), QStringLiteral("Training"))),
                                  getRequest("/app/uploadscores.php"), getRequest("/app/nothing")};
    QByteArray all;
    for (int i = 0; i < Requests; ++i)
        all += kinds[i % kinds.size()];
    HttpConnection connection(port);
    QString error;
    QVERIFY2(connection.open(&error), qPrintable(error));
    connection.setTimeout(30000);
    QVERIFY(connection.send(all));
    for (int i = 0; i < Requests; ++i) {
        const Reply reply = connection.readReply();
        QVERIFY2(reply.status == (i % kinds.size() == 3 ? 404 : 200),
                 qPrintable(QStringLiteral("request %1: ").arg(i + 1) + reply.describe()));
        if (i % kinds.size() == 0)
            QCOMPARE(reply.body, QByteArray("LOADED\n1 --- 5 --- Anna --- 07-03-2009 14:05:09\n"));
    }
    QVERIFY(server->stop());
}

// About 1.5 KiB of memory per stored score once was.
void TestServerAbuse::memoryPerStoredScore()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer's own memory hides the server's");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    QSKIP("the address sanitizer's own memory hides the server's");
#endif
#endif
    constexpr int Scores = 200000;
    constexpr qint64 MaxBytesPerScore = 400;
    // The same steps on an empty store and on a full one: what differs is
    // the memory of the scores.
    qint64 resident[2] = {0, 0};
    for (int full = 0; full < 2; ++full) {
        QString database;
        std::unique_ptr<ServerProcess> server = startServer({}, &database);
        QVERIFY(server);
        if (full) {
            QVERIFY(server->stop());
            QList<Row> rows;
            rows.reserve(Scores);
            const QDateTime first = Upload::at(QStringLiteral("01-01-2009 00:00:00"));
            for (int i = 0; i < Scores; ++i)
                rows.append({QStringLiteral("Player %1").arg(i % 700), RecordFormat::timestamp(first.addSecs(i * 61)),
                             1 + (i * 7919) % 1000, i % 5 != 0});
            QString problem;
            for (int m = 0; m < 3; ++m) {
                const QList<Row> part = rows.mid(qsizetype(Scores) * m / 3, qsizetype(Scores) * (m + 1) / 3 - qsizetype(Scores) * m / 3);
                QVERIFY2(insertRows(database, GameMode::texts()[m], part, &problem), qPrintable(problem));
            }
            server = std::make_unique<ServerProcess>();
            QVERIFY2(server->start({QStringLiteral("--database"), QStringLiteral("sqlite:") + database}, &problem),
                     qPrintable(problem));
        }
        const quint16 port = quint16(server->port());
        HttpConnection connection(port);
        for (const QString& mode : GameMode::texts()) {
            QCOMPARE(connection.exchange(getRequest(tablePath(mode))).status, 200);
            QCOMPARE(connection.exchange(getRequest(tablePath(mode), "Accept-Encoding: gzip\r\n")).status, 200);
            QCOMPARE(connection.exchange(getRequest(ownPath(QStringLiteral("Player 7"), mode))).status, 200);
        }
        // An upload makes the tables be built again.
        const QByteArray record = Upload::record(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"),
                                                 QStringLiteral("Anna"), {5});
        QCOMPARE(summaryOf(connection.exchange(postRequest(Upload::formBody(Upload::text({record})))).body),
                 counts(1, 1, 0, 0, 0));
        QCOMPARE(connection.exchange(getRequest("/")).status, 200);
        resident[full] = residentBytes(server->pid());
        QVERIFY(resident[full] > 0);
        QVERIFY(server->stop());
    }
    const double perScore = double(resident[1] - resident[0]) / Scores;
    qInfo("resident memory: %.1f MiB empty, %.1f MiB with %d scores: %.0f bytes per score",
          double(resident[0]) / 1048576.0, double(resident[1]) / 1048576.0, Scores, perScore);
    QVERIFY2(perScore <= double(MaxBytesPerScore), qPrintable(QStringLiteral("%1 bytes per score").arg(perScore)));
}

// A chunked body past the limit was cut off with a reset at about 19 MiB.
void TestServerAbuse::oversizedChunkedBodyGets413()
{
    std::unique_ptr<ServerProcess> server = startServer();
    QVERIFY(server);
    const quint16 port = quint16(server->port());
    HttpConnection connection(port);
    QString error;
    QVERIFY2(connection.open(&error), qPrintable(error));
    connection.setTimeout(30000);
    QVERIFY(connection.send("POST /app/uploadscores.php HTTP/1.1\r\nHost: x\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n"));
    // Chunks up to the limit are taken; the chunk that would pass it is answered.
    const QByteArray chunk = QByteArray::number(1024 * 1024, 16) + "\r\n" + QByteArray(1024 * 1024, 'a') + "\r\n";
    for (qint64 sent = 0; sent < qint64(ServerOptions::DefaultMaxUploadBytes); sent += 1024 * 1024)
        QVERIFY(connection.send(chunk));
    QVERIFY(connection.send(QByteArray::number(1024 * 1024, 16) + "\r\n"));
    const Reply reply = connection.readReply();
    QVERIFY2(reply.status == 413, qPrintable(reply.describe()));
    QCOMPARE(titleOf(reply.body), QStringLiteral("Quintara Upload Too Large"));
    QVERIFY(reply.closed);
    QCOMPARE(get(port, "/").status, 200);
    QVERIFY(server->stop());
}

// A client that asks before it sends its body is told to go on.
void TestServerAbuse::expectContinueIsAnswered()
{
    std::unique_ptr<ServerProcess> server = startServer();
    QVERIFY(server);
    const quint16 port = quint16(server->port());
    const QByteArray body = Upload::formBody(Upload::text({Upload::record(
        QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"), QStringLiteral("Anna"), {5})}));
    const QByteArray request = postRequest(body, "Expect: 100-continue\r\n");
    const qsizetype headEnd = request.indexOf("\r\n\r\n") + 4;
    HttpConnection connection(port);
    QString error;
    QVERIFY2(connection.open(&error), qPrintable(error));
    connection.setTimeout(5000);  // half the server's read time limit
    QVERIFY(connection.send(QByteArrayView(request).first(headEnd)));
    const QByteArray interim("HTTP/1.1 100 Continue\r\n\r\n");
    QCOMPARE(connection.peekBytes(interim.size()), interim);
    connection.skip(interim.size());
    QVERIFY(connection.send(QByteArrayView(request).sliced(headEnd)));
    const Reply reply = connection.readReply();
    QVERIFY2(reply.status == 200, qPrintable(reply.describe()));
    QCOMPARE(summaryOf(reply.body), counts(1, 1, 0, 0, 0));

    // A body too large is refused at once, without the go-ahead.
    const QByteArray tooLarge = "POST /app/uploadscores.php HTTP/1.1\r\nHost: x\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\nExpect: 100-continue\r\n"
                                "Content-Length: 999999999\r\n\r\n";
    HttpConnection refused(port);
    QVERIFY2(refused.open(&error), qPrintable(error));
    QVERIFY(refused.send(tooLarge));
    QCOMPARE(refused.readReply().status, 413);
    QVERIFY(server->stop());
}

// Uploads past a client's rate get 429 and when to try again; behind a
// trusted proxy the client is the address the proxy names.
void TestServerAbuse::uploadsAreRateLimitedPerClient()
{
    std::unique_ptr<ServerProcess> server =
        startServer({QStringLiteral("--upload-rate"), QStringLiteral("6"), QStringLiteral("--upload-burst"),
                     QStringLiteral("2"), QStringLiteral("--trusted-proxy"), QStringLiteral("127.0.0.1")});
    QVERIFY(server);
    const quint16 port = quint16(server->port());
    const auto upload = [port](int serial, const QByteArray& forwardedFor) {
        const QByteArray record = Upload::record(QStringLiteral("Training"), recordDateText(serial),
                                                 QStringLiteral("Rate"), {5});
        HttpConnection connection(port);
        return connection.exchange(postRequest(Upload::formBody(Upload::text({record})),
                                               forwardedFor.isEmpty() ? QByteArray()
                                                                      : "X-Forwarded-For: " + forwardedFor + "\r\n"));
    };
    // Two at once, then one every ten seconds.
    QCOMPARE(upload(1, "10.0.0.1").status, 200);
    QCOMPARE(upload(2, "192.0.2.9, 10.0.0.1").status, 200);
    const Reply limited = upload(3, "10.0.0.1");
    QVERIFY2(limited.status == 429, qPrintable(limited.describe()));
    const int retryAfter = limited.field("Retry-After").toInt();
    QVERIFY2(retryAfter >= 9 && retryAfter <= 10, limited.head.constData());
    QCOMPARE(titleOf(limited.body), QStringLiteral("Quintara Upload Failed"));
    // Another client, and the proxy itself, are not held back.
    QCOMPARE(upload(4, "10.0.0.2").status, 200);
    QCOMPARE(upload(5, "").status, 200);
    // Pages and tables are not limited.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(get(port, tablePath(QStringLiteral("Training"))).status, 200);
    QVERIFY(server->stop());

    // Without a trusted proxy the field is not believed.
    server = startServer({QStringLiteral("--upload-rate"), QStringLiteral("6"), QStringLiteral("--upload-burst"),
                          QStringLiteral("2")});
    QVERIFY(server);
    const quint16 direct = quint16(server->port());
    int statuses[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const QByteArray record = Upload::record(QStringLiteral("Training"), recordDateText(10 + i),
                                                 QStringLiteral("Rate"), {5});
        HttpConnection connection(direct);
        statuses[i] = connection
                          .exchange(postRequest(Upload::formBody(Upload::text({record})),
                                                "X-Forwarded-For: 10.0.0." + QByteArray::number(i) + "\r\n"))
                          .status;
    }
    QCOMPARE(statuses[0], 200);
    QCOMPARE(statuses[1], 200);
    QCOMPARE(statuses[2], 429);
    QVERIFY(server->stop());
}

QTEST_MAIN(TestServerAbuse)
#include "test_server_abuse.moc"
