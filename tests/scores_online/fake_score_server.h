#pragma once

// A small HTTP server for the online window's tests: each route answers as
// the test scripts it (a page, a status, a page one byte at a time, or
// never), and every request is kept so tests can check what the window sent.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class FakeScoreServer : public QObject
{
public:
    struct Reply
    {
        enum class Kind { Answer, Hang, Drop, Trickle, Flood };
        Kind kind = Kind::Answer;
        int status = 200;
        QByteArray contentType = "text/plain; charset=utf-8";
        QByteArray body;
        int byteEveryMs = 0;  // Trickle: the head at once, then one byte of the body each time
        qint64 floodBytes = -1;  // Flood: the body's length, or endless when negative
    };

    struct Request
    {
        QByteArray method;
        QByteArray target;  // path and query exactly as sent
        QByteArray body;
        QByteArray path() const { return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')); }
    };

    static Reply text(const QByteArray& body) { return {Reply::Kind::Answer, 200, "text/plain; charset=utf-8", body}; }
    static Reply html(const QByteArray& body) { return {Reply::Kind::Answer, 200, "text/html; charset=utf-8", body}; }
    static Reply status(int code, const QByteArray& body) { return {Reply::Kind::Answer, code, "text/html; charset=utf-8", body}; }
    static Reply hang() { return {Reply::Kind::Hang, 0, {}, {}}; }
    static Reply drop() { return {Reply::Kind::Drop, 0, {}, {}}; }
    // A server that never falls quiet for long and never gets done: the body
    // comes one byte each `byteEveryMs`.
    static Reply trickle(const QByteArray& body, int byteEveryMs)
    {
        return {Reply::Kind::Trickle, 200, "text/plain; charset=utf-8", body, byteEveryMs};
    }

    // A table reply made as it is sent, as fast as the client takes it:
    // "LOADED", then entry lines, `bytes` in all, or without end when negative.
    static Reply flood(qint64 bytes)
    {
        Reply reply{Reply::Kind::Flood, 200, "text/plain; charset=utf-8", {}};
        reply.floodBytes = bytes;
        return reply;
    }

    static QByteArray page(const QByteArray& title, const QByteArray& body)
    {
        return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title
            + "</title></head><body>" + body + "</body></html>";
    }
    // An upload page like the real server's: a form posting "uploaddata" back.
    static QByteArray uploadPage(const QByteArray& title = "Quintara Upload Loaded")
    {
        return page(title,
                    "<form method=\"post\" action=\"/app/uploadscores.php\" accept-charset=\"utf-8\">"
                    "<textarea name=\"uploaddata\"></textarea>"
                    "<input type=\"submit\" name=\"submitbutton\" value=\"Upload\"></form>");
    }

    explicit FakeScoreServer(quint16 port = 0)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &FakeScoreServer::accept);
        m_server.listen(QHostAddress::LocalHost, port);
        m_port = m_server.serverPort();
    }

    bool listening() const { return m_server.isListening(); }
    quint16 port() const { return m_port; }  // also after shutDown()
    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port())); }
    // Stops listening and drops every open connection.
    void shutDown()
    {
        m_server.close();
        for (const QPointer<QTcpSocket>& socket : m_sockets) {
            if (socket)
                socket->abort();
        }
    }

    // "GET /app/allhighscores.php" -> reply; the query does not matter.
    void route(const QByteArray& methodAndPath, const Reply& reply)
    {
        m_handlers.remove(methodAndPath);
        m_routes[methodAndPath] = reply;
    }
    // A reply made for each request from what it sent.
    using Handler = std::function<Reply(const Request&)>;
    void route(const QByteArray& methodAndPath, Handler handler) { m_handlers[methodAndPath] = std::move(handler); }

    QList<Request> requests;
    QList<Request> requestsTo(const QByteArray& methodAndPath) const
    {
        QList<Request> found;
        for (const Request& r : requests) {
            if (r.method + ' ' + r.path() == methodAndPath)
                found.append(r);
        }
        return found;
    }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            m_sockets.append(socket);
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void readFrom(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> headLines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = headLines.value(0).trimmed().split(' ');
        qsizetype length = 0;
        for (const QByteArray& line : headLines) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        if (buffer.size() < headEnd + 4 + length)
            return;
        Request request{requestLine.value(0), requestLine.value(1), buffer.mid(headEnd + 4, length)};
        buffer.remove(0, headEnd + 4 + length);
        requests.append(request);

        const QByteArray key = request.method + ' ' + request.path();
        const Reply reply = m_handlers.contains(key)
            ? m_handlers[key](request)
            : m_routes.value(key, status(404, page("Not Found", "No such page")));
        switch (reply.kind) {
        case Reply::Kind::Hang:
            return;
        case Reply::Kind::Drop:
            socket->abort();
            return;
        case Reply::Kind::Trickle:
            socket->write(head(reply));
            trickle(socket, reply.body, reply.byteEveryMs);
            return;
        case Reply::Kind::Flood:
            socket->write(head(reply));
            flood(socket, reply.floodBytes);
            return;
        case Reply::Kind::Answer:
            break;
        }
        socket->write(head(reply) + reply.body);
        socket->disconnectFromHost();
    }

    static QByteArray head(const Reply& reply)
    {
        const qint64 length = reply.kind == Reply::Kind::Flood ? reply.floodBytes : reply.body.size();
        return "HTTP/1.1 " + QByteArray::number(reply.status)
            + (reply.status == 200 ? " OK" : " Error") + "\r\nContent-Type: " + reply.contentType
            + (length >= 0 ? "\r\nContent-Length: " + QByteArray::number(length) : QByteArray())
            + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
    }

    // Writes a megabyte at a time while the client takes it; goes with the socket.
    static void flood(QTcpSocket* socket, qint64 bytes)
    {
        auto sent = std::make_shared<qint64>(0);
        auto more = [socket, bytes, sent] {
            static const QByteArray lines = [] {
                QByteArray text;
                for (int k = 1; text.size() < (1 << 20); ++k)
                    text += QByteArray::number(k) + " --- 100 --- P" + QByteArray::number(k)
                        + " --- 01-03-2024 08:00:00\n";
                return text;
            }();
            while (socket->state() == QAbstractSocket::ConnectedState
                   && socket->bytesToWrite() < (1 << 20)) {
                if (bytes >= 0 && *sent >= bytes) {
                    socket->disconnectFromHost();
                    return;
                }
                QByteArray chunk = *sent == 0 ? "LOADED\n" + lines : lines;
                if (bytes >= 0 && *sent + chunk.size() > bytes)
                    chunk.truncate(bytes - *sent);
                *sent += chunk.size();
                socket->write(chunk);
            }
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }

    // Goes with the socket when the client gives up.
    static void trickle(QTcpSocket* socket, const QByteArray& body, int byteEveryMs)
    {
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
            if (*sent < body.size())
                socket->write(body.mid((*sent)++, 1));
            if (*sent == body.size()) {
                timer->stop();
                socket->disconnectFromHost();
            }
        });
        timer->start(byteEveryMs);
    }

    QTcpServer m_server;
    quint16 m_port = 0;
    QList<QPointer<QTcpSocket>> m_sockets;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QHash<QByteArray, Reply> m_routes;
    QHash<QByteArray, Handler> m_handlers;
};
