// Prints what hostile input costs the game: the time until the window is
// usable again, the peak resident memory of the game's process (VmHWM) and
// what stays resident once the window has closed.
//
//   bench_hostile table BYTES       the all-scores reply is BYTES long
//   bench_hostile table endless     the all-scores reply never ends
//   bench_hostile completion BYTES  the upload's completion page is BYTES long
//                                   (one "<br>" line per 16 bytes)
//   bench_hostile devzero           Local High Scores over a Training folder
//                                   holding a link to /dev/zero
//
// The server is this program run again as a child ("serve"), so that its
// memory is not counted. A run that passes MemoryCapMiB or CapSeconds is
// stopped and reported as such.

#include "records/record_format.h"
#include "records/record_writer.h"
#include "scores_local/topscores_window.h"
#include "scores_online/message_boxes.h"
#include "scores_online/online_scores_window.h"
#include "scores_online/upload_driver.h"
#include "scores_online/web_engine_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr long MemoryCapMiB = 3072;
// BENCH_CAP_SECONDS overrides the time cap.
const int CapSeconds = qEnvironmentVariableIsSet("BENCH_CAP_SECONDS")
    ? qEnvironmentVariableIntValue("BENCH_CAP_SECONDS")
    : 120;

long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

double mib(long kib)
{
    return double(kib) / 1024.0;
}

QElapsedTimer clock_;

// Stops a run that does not end: prints how far it got and leaves.
void startWatchdog()
{
    auto* watchdog = QThread::create([] {
        for (;;) {
            QThread::msleep(50);
            const long rss = statusKiB("VmRSS:");
            const bool tooBig = mib(rss) > MemoryCapMiB;
            const bool tooLong = clock_.elapsed() > CapSeconds * 1000;
            if (tooBig || tooLong) {
                std::printf("STOPPED (%s) after %.1f s: resident %.0f MiB, peak %.0f MiB\n",
                            tooBig ? "memory cap" : "time cap", double(clock_.elapsed()) / 1000.0,
                            mib(rss), mib(statusKiB("VmHWM:")));
                std::fflush(stdout);
                ::_exit(2);
            }
        }
    });
    watchdog->start();
}

void report(const char* what, qint64 ms, long peakKiB, long afterKiB)
{
    std::printf("%s: %.2f s until usable, peak resident %.0f MiB, resident after close %.0f MiB\n",
                what, double(ms) / 1000.0, mib(peakKiB), mib(afterKiB));
    std::fflush(stdout);
}

// --- The server child ------------------------------------------------------

QByteArray tableLine(qint64 k)
{
    return QByteArray::number(k) + " --- " + QByteArray::number(90000 - k % 90000) + " --- P"
        + QByteArray::number(k) + " --- 01-03-2024 08:00:00\n";
}

// Writes the body in pieces while the client takes them.
class Streamer : public QObject
{
public:
    // `length` < 0: never ends. `tail` follows the `length` bytes.
    Streamer(QTcpSocket* socket, qint64 length, std::function<QByteArray(qint64)> piece,
             const QByteArray& tail = {})
        : QObject(socket), m_socket(socket), m_length(length), m_piece(std::move(piece)), m_tail(tail)
    {
        connect(socket, &QTcpSocket::bytesWritten, this, &Streamer::more);
        more();
    }

private:
    void more()
    {
        while (m_socket->bytesToWrite() < (1 << 20)) {
            if (m_length >= 0 && m_sent >= m_length) {
                m_socket->write(m_tail);
                m_socket->disconnectFromHost();
                return;
            }
            QByteArray chunk;
            while (chunk.size() < (256 << 10))
                chunk += m_piece(m_next++);
            if (m_length >= 0 && m_sent + chunk.size() > m_length)
                chunk.truncate(m_length - m_sent);
            m_sent += chunk.size();
            m_socket->write(chunk);
        }
    }

    QTcpSocket* m_socket;
    qint64 m_length;
    std::function<QByteArray(qint64)> m_piece;
    QByteArray m_tail;
    qint64 m_sent = 0;
    qint64 m_next = 1;
};

int serve(const QString& kind, qint64 bytes)
{
    auto* server = new QTcpServer;
    if (!server->listen(QHostAddress::LocalHost, 0))
        return 1;
    std::printf("%d\n", int(server->serverPort()));
    std::fflush(stdout);
    QObject::connect(server, &QTcpServer::newConnection, server, [server, kind, bytes] {
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer, kind, bytes] {
                *buffer += socket->readAll();
                const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
                if (headEnd < 0)
                    return;
                qsizetype length = 0;
                for (const QByteArray& line : buffer->left(headEnd).split('\n')) {
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                }
                if (buffer->size() < headEnd + 4 + length)
                    return;
                const QByteArray target = buffer->split(' ').value(1);
                const QByteArray method = buffer->split(' ').value(0);
                buffer->clear();
                auto head = [](const QByteArray& type, qint64 size) {
                    QByteArray h = "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\n";
                    if (size >= 0)
                        h += "Content-Length: " + QByteArray::number(size) + "\r\n";
                    return h + "Connection: close\r\n\r\n";
                };
                if (target.startsWith("/app/allhighscores.php") && kind == QLatin1String("table")) {
                    socket->write(head("text/plain; charset=utf-8", bytes));
                    new Streamer(socket, bytes, [](qint64 k) {
                        return k == 1 ? "LOADED\n" + tableLine(k) : tableLine(k);
                    });
                    return;
                }
                if (target.startsWith("/app/myhighscores.php") || target.startsWith("/app/allhighscores.php")) {
                    socket->write(head("text/plain; charset=utf-8", 7) + "LOADED\n");
                    socket->disconnectFromHost();
                    return;
                }
                if (target.startsWith("/app/uploadscores.php") && method == "GET") {
                    const QByteArray page =
                        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Quintara Upload "
                        "Loaded</title></head><body><form method=\"post\" "
                        "action=\"/app/uploadscores.php\" accept-charset=\"utf-8\"><textarea "
                        "name=\"uploaddata\"></textarea><input type=\"submit\" name=\"submitbutton\" "
                        "value=\"Upload\"></form></body></html>";
                    socket->write(head("text/html; charset=utf-8", page.size()) + page);
                    socket->disconnectFromHost();
                    return;
                }
                if (target.startsWith("/app/uploadscores.php")) {
                    const QByteArray start =
                        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Quintara Upload "
                        "Completed</title></head><body>Records received: 1<br>";
                    const QByteArray end = "ENDOFSTATS</body></html>";
                    const qint64 lines = std::max<qint64>(0, (bytes - start.size() - end.size()) / 16);
                    socket->write(head("text/html; charset=utf-8", start.size() + lines * 16 + end.size())
                                  + start);
                    new Streamer(
                        socket, lines * 16,
                        [](qint64 k) { return QByteArray::number(10000000000LL + k) + "<br>\n"; },
                        end);
                    return;
                }
                socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return QCoreApplication::exec();
}

// The server child, its port read from its first line.
class ServerChild
{
public:
    bool start(const QString& kind, const QString& size)
    {
        m_process.setProgram(QCoreApplication::applicationFilePath());
        m_process.setArguments({QStringLiteral("serve"), kind, size});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The server goes with the bench, even when the bench is stopped.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process.start();
        if (!m_process.waitForStarted(10000) || !m_process.waitForReadyRead(10000))
            return false;
        m_port = m_process.readLine().trimmed().toInt();
        return m_port > 0;
    }
    ~ServerChild()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)); }

private:
    QProcess m_process;
    int m_port = 0;
};

// Answers every question with its first button, noting what was asked.
class AnsweringBoxes final : public MessageBoxes
{
public:
    QMessageBox::StandardButton ask(QWidget*, const QString& title, const QString& text,
                                    QMessageBox::Icon, QMessageBox::StandardButtons buttons) override
    {
        asked.append(title + QStringLiteral(": ") + text.left(80));
        return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::Ok;
    }
    QStringList asked;
};

int benchTable(const QString& size)
{
    ServerChild server;
    if (!server.start(QStringLiteral("table"), size == QLatin1String("endless") ? QStringLiteral("-1") : size))
        return 1;
    AnsweringBoxes boxes;
    QTemporaryDir root;
    clock_.start();
    startWatchdog();
    QPointer<OnlineScoresWindow> window =
        new OnlineScoresWindow(nullptr, server.base(), QStringLiteral("Anna"), root.path(), boxes);
    window->setAttribute(Qt::WA_DeleteOnClose);
    bool settled = false;
    QObject::connect(window, &OnlineScoresWindow::tablesShown, [&] { settled = true; });
    QObject::connect(window, &OnlineScoresWindow::tablesFailed, [&] { settled = true; });
    QObject::connect(window, &QObject::destroyed, [&] { settled = true; });
    while (!settled)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    const qint64 ms = clock_.elapsed();
    delete window.data();
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    report(qPrintable(QStringLiteral("table reply of %1 bytes").arg(size)), ms, statusKiB("VmHWM:"),
           statusKiB("VmRSS:"));
    std::printf("messages: %s\n", qPrintable(boxes.asked.join(QStringLiteral(" | "))));
    return 0;
}

// Real message boxes; notes the size of the first one shown and presses OK.
class WatchedBoxes final : public MessageBoxes
{
public:
    QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& text,
                                    QMessageBox::Icon icon, QMessageBox::StandardButtons buttons) override
    {
        shownAfterMs = clock_.elapsed();
        std::printf("message asked after %.2f s (%lld characters)\n", double(shownAfterMs) / 1000.0,
                    qlonglong(text.size()));
        std::fflush(stdout);
        QTimer::singleShot(0, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            boxSize = box->frameGeometry().size();
            screenSize = box->screen()->availableGeometry().size();
            const QString shot = qEnvironmentVariable("QUINTARA_SCREENSHOT_DIR");
            if (!shot.isEmpty())
                box->grab().save(shot + QStringLiteral("/completion_box.png"));
            if (auto* mb = qobject_cast<QMessageBox*>(box))
                mb->button(QMessageBox::Ok) ? mb->button(QMessageBox::Ok)->click() : mb->reject();
        });
        const QMessageBox::StandardButton answer = m_real.ask(parent, title, text, icon, buttons);
        answeredAfterMs = clock_.elapsed();
        titles.append(title);
        return answer;
    }
    QtMessageBoxes m_real;
    qint64 shownAfterMs = -1;
    qint64 answeredAfterMs = -1;
    QSize boxSize;
    QSize screenSize;
    QStringList titles;
};

int benchCompletion(const QString& size)
{
    ServerChild server;
    if (!server.start(QStringLiteral("completion"), size))
        return 1;
    QTemporaryDir root;
    RecordWriter writer;
    const QDateTime started(QDate(2024, 3, 1), QTime(10, 0));
    if (!writer.open(root.path(), {QStringLiteral("Anna"), GameMode::Training, QStringLiteral("Easy (48)")},
                     3, started, started))
        return 1;
    writer.writeLine(RecordFormat::addScoreLine(started.addSecs(5), QStringLiteral("C"), 29, 100));
    writer.writeLine(RecordFormat::totalScoreLine(100));
    writer.close();

    QWidget host;
    WatchedBoxes boxes;
    auto* driver = new UploadDriver(&host, server.base(), root.path(), [] { return GameMode::Training; },
                                    boxes, {10000, 120000});
    bool ended = false;
    QObject::connect(driver, &UploadDriver::ended, [&] { ended = true; });
    // How long the window's thread goes without handling a timer: the
    // longest stretch it could not answer the player.
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTick.restart());
    });
    // The web engine starts before the clock does.
    clock_.start();
    sinceTick.start();
    ticker.start(10);
    startWatchdog();
    driver->start();
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    const qint64 ms = clock_.elapsed();
    ticker.stop();
    std::printf("longest stretch without events on the window's thread: %.2f s\n",
                double(longestStall) / 1000.0);
    report(qPrintable(QStringLiteral("completion page of %1 bytes").arg(size)), ms,
           statusKiB("VmHWM:"), statusKiB("VmRSS:"));
    std::printf("message asked after %.2f s, answered after %.2f s; box %dx%d on a screen of %dx%d; %s\n",
                double(boxes.shownAfterMs) / 1000.0, double(boxes.answeredAfterMs) / 1000.0,
                boxes.boxSize.width(), boxes.boxSize.height(), boxes.screenSize.width(),
                boxes.screenSize.height(), qPrintable(boxes.titles.join(QStringLiteral(", "))));
    return 0;
}

int benchDevZero()
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Training"));
    QDir().mkpath(folder);
    if (!QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/01012024000000.ats")))
        return 1;
    clock_.start();
    startWatchdog();
    auto* window = new TopscoresWindow(nullptr, root.path());
    window->show();
    const qint64 ms = clock_.elapsed();
    delete window;
    report("Local High Scores over a link to /dev/zero", ms, statusKiB("VmHWM:"), statusKiB("VmRSS:"));
    const QByteArray list = [&] {
        QFile f(folder + QStringLiteral("/Corrupted/Filelist.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("(no list)");
    }();
    std::printf("Corrupted/Filelist.txt: %s\n", list.constData());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args.value(0) == QLatin1String("serve")) {
        QCoreApplication app(argc, argv);
        return serve(args.value(1), args.value(2).toLongLong());
    }
    AllowWebEngineAsRoot();
    QApplication app(argc, argv);
    if (args.value(0) == QLatin1String("table") && args.size() == 2)
        return benchTable(args[1]);
    if (args.value(0) == QLatin1String("completion") && args.size() == 2)
        return benchCompletion(args[1]);
    if (args.value(0) == QLatin1String("devzero"))
        return benchDevZero();
    std::fprintf(stderr, "usage: bench_hostile table BYTES|endless | completion BYTES | devzero\n");
    return 2;
}
