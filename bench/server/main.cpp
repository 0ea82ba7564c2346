// Load client for quintara-server. Starts the real server on a free loopback
// port (a fresh store, or the one given), fills each game mode with uploads
// of 50-record bodies, then measures table requests, own-score requests and
// the upload page with N concurrent keep-alive connections, and last more
// uploads into the full tables. Prints figures, with the server's start-up
// time and resident memory; asserts nothing. Every loop is bounded in count
// and time; traffic goes to 127.0.0.1 only.

#include "records/line_scrambler.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <csignal>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// One keep-alive connection with blocking reads and writes.
class Connection
{
public:
    explicit Connection(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int one = 1;
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        timeval timeout{30, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~Connection()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0; }

    // Sends one request and reads its whole reply; the status, or 0 on failure.
    int exchange(const std::string& request, std::string* body = nullptr)
    {
        size_t sent = 0;
        while (sent < request.size()) {
            const ssize_t n = ::send(m_fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return 0;
            sent += size_t(n);
        }
        size_t headerEnd;
        while ((headerEnd = m_buffer.find("\r\n\r\n")) == std::string::npos) {
            if (!fill())
                return 0;
        }
        const int status = std::atoi(m_buffer.c_str() + 9);
        size_t length = 0;
        const std::string head = m_buffer.substr(0, headerEnd);
        const size_t at = head.find("Content-Length: ");
        if (at != std::string::npos)
            length = size_t(std::atoll(head.c_str() + at + 16));
        while (m_buffer.size() < headerEnd + 4 + length) {
            if (!fill())
                return 0;
        }
        if (body)
            *body = m_buffer.substr(headerEnd + 4, length);
        m_buffer.erase(0, headerEnd + 4 + length);
        return status;
    }

private:
    bool fill()
    {
        char chunk[65536];
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        m_buffer.append(chunk, size_t(n));
        return true;
    }

    int m_fd = -1;
    std::string m_buffer;
};

struct Figures
{
    long requests = 0;
    long failures = 0;
    double seconds = 0;
    std::vector<double> latenciesMs;

    double perSecond() const { return seconds > 0 ? requests / seconds : 0; }
    double percentile(double p)
    {
        if (latenciesMs.empty())
            return 0;
        std::sort(latenciesMs.begin(), latenciesMs.end());
        return latenciesMs[std::min(latenciesMs.size() - 1, size_t(p * latenciesMs.size()))];
    }
};

// `clients` connections each send requests from `next` until `maxRequests`
// were sent in all or `limit` has passed.
Figures run(int port, int clients, long maxRequests, std::chrono::milliseconds limit,
            const std::function<std::string(long)>& next)
{
    Figures figures;
    std::atomic<long> issued{0};
    std::mutex mutex;
    const auto start = Clock::now();
    const auto deadline = start + limit;
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&] {
            std::vector<double> latencies;
            long failures = 0;
            auto connection = std::make_unique<Connection>(port);
            for (;;) {
                const long n = issued.fetch_add(1);
                if (n >= maxRequests || Clock::now() >= deadline)
                    break;
                const std::string request = next(n);
                const auto sent = Clock::now();
                const int status = connection->ok() ? connection->exchange(request) : 0;
                latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                if (status != 200) {
                    ++failures;
                    connection = std::make_unique<Connection>(port);
                }
            }
            std::lock_guard lock(mutex);
            figures.latenciesMs.insert(figures.latenciesMs.end(), latencies.begin(), latencies.end());
            figures.failures += failures;
        });
    }
    for (auto& thread : threads)
        thread.join();
    figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    figures.requests = long(figures.latenciesMs.size());
    return figures;
}

// A record as the game writes it, made with the game's own scrambler: a game
// between 2009 and 2024, its answers one a second after the start countdown.
QByteArray makeRecord(const QString& mode, qint64 index)
{
    const QDateTime started = QDateTime(QDate(2009, 1, 1), QTime(0, 0)).addSecs(index * 97 % 500'000'000);
    const int phrase = int(index % PassPhraseCount);
    const QString passPhrase = PassPhrase(phrase);
    QStringList lines{RecordFormat::fileName(started),
                      RecordFormat::userNameLine(QStringLiteral("Player %1").arg(index % 700)),
                      RecordFormat::timestampLine(started), RecordFormat::gameModeLine(mode),
                      RecordFormat::difficultyLine(QStringLiteral("Easy (48)"))};
    const bool knockout = mode == QLatin1String("Knockout");
    const int answerIndex = mode == QLatin1String("Reverse Training") ? 3 : 29;  // a choice, or the button
    const int answers = 3 + int(index % 9);
    qint64 total = 0;
    for (int a = 0; a < answers; ++a) {
        const int points = knockout ? 0 : 10 + int((index * 7919 + a * 104729) % 90);
        total += points;
        lines << RecordFormat::addScoreLine(started.addSecs(10 + a + 1), QStringLiteral("C"), answerIndex, points);
    }
    lines << RecordFormat::totalScoreLine(knockout ? answers : total);
    QByteArray bytes = KeyIds().at(phrase).toLatin1() + "\r\n";
    for (const QString& line : lines)
        bytes += ScrambleLine(line, passPhrase).toLatin1() + "\r\n";
    return bytes;
}

std::string uploadRequest(const QByteArray& text)
{
    const QByteArray body = "uploaddata=" + QUrl::toPercentEncoding(text) + "&submitbutton=Upload";
    return "POST /app/uploadscores.php HTTP/1.1\r\nHost: bench\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
        + std::to_string(body.size()) + "\r\n\r\n" + body.toStdString();
}

std::string getRequest(const std::string& target, bool gzip)
{
    return "GET " + target + " HTTP/1.1\r\nHost: bench\r\n" + (gzip ? "Accept-Encoding: gzip\r\n" : "") + "\r\n";
}

// CPU seconds the process has used so far (user + system), from /proc.
double cpuSeconds(qint64 pid)
{
    FILE* file = std::fopen(QStringLiteral("/proc/%1/stat").arg(pid).toLatin1().constData(), "r");
    if (!file)
        return 0;
    char buffer[1024];
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    buffer[n] = 0;
    const char* after = std::strrchr(buffer, ')');  // fields after the command name
    unsigned long long user = 0, system = 0;
    if (!after || std::sscanf(after + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user, &system) != 2)
        return 0;
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

qint64 serverPid = 0;

// A field of /proc/PID/status in KiB ("VmRSS", "VmHWM"), or -1.
long statusKiB(qint64 pid, const char* field)
{
    FILE* file = std::fopen(QStringLiteral("/proc/%1/status").arg(pid).toLatin1().constData(), "r");
    if (!file)
        return -1;
    char line[256];
    long value = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            value = std::atol(line + length + 1);
            break;
        }
    }
    std::fclose(file);
    return value;
}

// The server's resident memory now and at its peak so far.
void printMemory(const char* when, long scores)
{
    const long rss = statusKiB(serverPid, "VmRSS");
    const long peak = statusKiB(serverPid, "VmHWM");
    std::printf("memory %-28s resident %7.1f MiB (peak %7.1f MiB)", when, rss / 1024.0, peak / 1024.0);
    if (scores > 0)
        std::printf(", %6.0f bytes per stored score", rss * 1024.0 / double(scores));
    std::printf("\n");
    std::fflush(stdout);
}

void print(const char* what, const std::function<Figures()>& measure)
{
    const double cpuBefore = cpuSeconds(serverPid);
    Figures figures = measure();
    const double cpu = cpuSeconds(serverPid) - cpuBefore;
    std::printf("%-30s %7.0f req/s  p50 %6.2f ms  p99 %6.2f ms  server CPU %5.3f ms/req  (%ld requests, %ld "
                "failed, %.1f s)\n",
                what, figures.perSecond(), figures.percentile(0.50), figures.percentile(0.99),
                figures.requests ? cpu * 1000 / figures.requests : 0.0, figures.requests, figures.failures,
                figures.seconds);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Load client for quintara-server (loopback only)."));
    parser.addHelpOption();
    const QCommandLineOption entriesOption(QStringLiteral("entries"), QStringLiteral("Entries per mode (10000)."),
                                           QStringLiteral("N"), QStringLiteral("10000"));
    const QCommandLineOption clientsOption(QStringLiteral("clients"), QStringLiteral("Connections (16)."),
                                           QStringLiteral("N"), QStringLiteral("16"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Seconds per GET run (5)."),
                                           QStringLiteral("S"), QStringLiteral("5"));
    const QCommandLineOption databaseOption(QStringLiteral("database"),
                                            QStringLiteral("Server store (default: a fresh SQLite file)."),
                                            QStringLiteral("URL"));
    const QCommandLineOption storedOption(
        QStringLiteral("stored"),
        QStringLiteral("Scores the given store holds already, for the figures per score (0)."),
        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption moreOption(
        QStringLiteral("more"),
        QStringLiteral("Uploads of 50 per mode into the full tables (default: half the fill)."),
        QStringLiteral("N"));
    const QCommandLineOption lineFeedsOption(
        QStringLiteral("line-feeds-mib"),
        QStringLiteral("Size of an upload of nothing but line feeds, timed alone (16; 0: none)."),
        QStringLiteral("MIB"), QStringLiteral("16"));
    const QCommandLineOption serverOption(QStringLiteral("server"),
                                          QStringLiteral("The server program (default: the one built here)."),
                                          QStringLiteral("PATH"), QStringLiteral(QUINTARA_SERVER_BINARY));
    const QCommandLineOption serverArgOption(
        QStringLiteral("server-arg"),
        QStringLiteral("An argument for the server, repeatable (default: --upload-rate=0, as every client "
                       "here has the same address)."),
        QStringLiteral("ARG"));
    parser.addOptions({entriesOption, clientsOption, secondsOption, databaseOption, storedOption, moreOption,
                       lineFeedsOption, serverOption, serverArgOption});
    parser.process(app);
    // 0: the store is used as it is given, without filling.
    const int entries = parser.value(entriesOption).toInt() == 0
        ? 0
        : std::clamp(parser.value(entriesOption).toInt(), 50, 100000);
    const long stored = std::max(0L, parser.value(storedOption).toLong());
    const int lineFeedsMiB = std::clamp(parser.value(lineFeedsOption).toInt(), 0, 1024);
    const int clients = std::clamp(parser.value(clientsOption).toInt(), 1, 256);
    const auto limit = std::chrono::milliseconds(std::clamp(parser.value(secondsOption).toInt(), 1, 60) * 1000);

    QTemporaryDir dir;
    const QString database = parser.isSet(databaseOption)
        ? parser.value(databaseOption)
        : QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("scores.db"));
    QProcess server;
    // The server logs one line per upload; keep them out of the figures.
    server.setStandardErrorFile(dir.filePath(QStringLiteral("server.log")));
    // The server ends with this program, however it ends.
    server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    QStringList serverArguments{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--database"),
                                database};
    serverArguments += parser.isSet(serverArgOption) ? parser.values(serverArgOption)
                                                     : QStringList{QStringLiteral("--upload-rate=0")};
    QElapsedTimer waiting;
    waiting.start();
    server.start(parser.value(serverOption), serverArguments);
    int port = 0;
    QByteArray out;
    while (port == 0 && waiting.elapsed() < 300000 && server.state() != QProcess::NotRunning) {
        server.waitForReadyRead(200);
        out += server.readAllStandardOutput();
        const auto match = QRegularExpression(QStringLiteral(":(\\d+)\\n")).match(QString::fromUtf8(out));
        if (match.hasMatch())
            port = match.captured(1).toInt();
    }
    if (port == 0) {
        std::fprintf(stderr, "bench_server: the server did not start\n");
        return 1;
    }

    const double startSeconds = double(waiting.elapsed()) / 1000.0;
    serverPid = server.processId();
    std::printf("quintara-server on port %d, %ld scores stored before, %d entries per mode to add, %d clients, "
                "store %s\n",
                port, stored, entries, clients, database.startsWith(QLatin1String("sqlite:")) ? "SQLite" : "PostgreSQL");
    std::printf("start-up: listening after %.2f s\n", startSeconds);
    printMemory("after start-up", stored);

    // Fill: uploads of 50 new records each, the three modes in turn.
    const QStringList modes{QStringLiteral("Training"), QStringLiteral("Knockout"), QStringLiteral("Reverse Training")};
    constexpr int PerUpload = 50;
    const int uploadsPerMode = (entries + PerUpload - 1) / PerUpload;
    // Uploads number `first` to `first + count - 1` of each mode, the modes in turn.
    const auto makeUploads = [&](int first, int count) {
        std::vector<std::string> made;
        for (int u = first; u < first + count; ++u) {
            for (int m = 0; m < modes.size(); ++m) {
                QByteArray text;
                for (int r = 0; r < PerUpload; ++r)
                    text += makeRecord(modes[m], qint64(u) * PerUpload + r) + "\r\nNEXTFILE\r\n";
                made.push_back(uploadRequest(text));
            }
        }
        return made;
    };
    const std::vector<std::string> uploads = makeUploads(0, uploadsPerMode);
    if (!uploads.empty()) {
        std::printf("upload body: %zu bytes for %d records\n", uploads.front().size(), PerUpload);
        print("uploads of 50 new records", [&] {
            return run(port, clients, long(uploads.size()), std::chrono::minutes(10),
                       [&](long n) { return uploads[size_t(n)]; });
        });
        print("uploads of 50 known records", [&] {
            return run(port, clients, std::min<long>(long(uploads.size()), 600), std::chrono::minutes(5),
                       [&](long n) { return uploads[size_t(n)]; });
        });
    }
    long scores = stored + long(uploads.size()) * PerUpload;
    printMemory("after the fill", scores);

    Connection probe(port);
    std::string table;
    probe.exchange(getRequest("/app/allhighscores.php?gamemode=Training", false), &table);
    std::printf("Training table: %ld lines, %zu bytes\n", long(std::count(table.begin(), table.end(), '\n')) - 1,
                table.size());

    const std::string tableGzip = getRequest("/app/allhighscores.php?gamemode=Training", true);
    const std::string tablePlain = getRequest("/app/allhighscores.php?gamemode=Reverse%20Training", false);
    const std::string own = getRequest("/app/myhighscores.php?user=Player%2042&gamemode=Training", false);
    const std::string page = getRequest("/app/uploadscores.php", false);
    print("GET all scores, gzip", [&] { return run(port, clients, 2000000, limit, [&](long) { return tableGzip; }); });
    print("GET all scores, plain", [&] { return run(port, clients, 2000000, limit, [&](long) { return tablePlain; }); });
    print("GET own scores", [&] { return run(port, clients, 2000000, limit, [&](long) { return own; }); });
    print("GET upload page", [&] { return run(port, clients, 2000000, limit, [&](long) { return page; }); });
    printMemory("after the GET runs", scores);

    // Then new records into tables that already hold every entry (they
    // grow by half, or by --more uploads per mode): every rebuild is of a
    // full table.
    const int moreUploads = parser.isSet(moreOption) ? std::clamp(parser.value(moreOption).toInt(), 1, 100000)
                                                     : std::max(1, uploadsPerMode / 2);
    // Past every record the fill made, and past those of an earlier run on the same store.
    const int firstMore = std::max(uploadsPerMode, 1000000);
    const std::vector<std::string> more = makeUploads(firstMore, moreUploads);
    print("uploads of 50 new, tables full", [&] {
        return run(port, clients, long(more.size()), std::chrono::minutes(10),
                   [&](long n) { return more[size_t(n)]; });
    });
    scores += long(more.size()) * PerUpload;
    printMemory("after the last uploads", scores);

    // Last, one upload of nothing but line feeds, the largest the server takes:
    // how long its check holds up the uploads behind it.
    if (lineFeedsMiB > 0) {
        const std::string head = "uploaddata=";
        const std::string body = head + std::string(size_t(lineFeedsMiB) * 1024 * 1024 - head.size(), '\n');
        const std::string request = "POST /app/uploadscores.php HTTP/1.1\r\nHost: bench\r\n"
                                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
            + std::to_string(body.size()) + "\r\n\r\n" + body;
        print("upload of line feeds only", [&] {
            return run(port, 1, 1, std::chrono::minutes(60), [&](long) { return request; });
        });
    }

    server.terminate();
    server.waitForFinished(20000);
    return 0;
}
