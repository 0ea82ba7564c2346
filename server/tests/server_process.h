#pragma once

// The real quintara-server as a child process on a free loopback port.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/prctl.h>

class ServerProcess
{
public:
    ~ServerProcess() { kill(); }

    // The server program: the one built with the tests, or the one
    // QUINTARA_SERVER_BINARY names (to run the tests against another build).
    static QString program()
    {
        const QString other = qEnvironmentVariable("QUINTARA_SERVER_BINARY");
        return other.isEmpty() ? QStringLiteral(QUINTARA_SERVER_BINARY) : other;
    }

    // Starts the server with `arguments` (after --listen 127.0.0.1:0) and
    // waits for the line that names its port.
    bool start(const QStringList& arguments, QString* error)
    {
        m_process.setProgram(program());
        // The server ends with the test, however the test ends.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process.setArguments(QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")} + arguments);
        // The log goes to a file: a pipe nobody reads while the test waits on
        // its clients would fill up and hold the server's writer thread.
        m_process.setStandardErrorFile(logPath(), QIODevice::Append);
        m_process.start();
        if (!m_process.waitForStarted(10000)) {
            *error = m_process.errorString();
            return false;
        }
        static const QRegularExpression listening(QStringLiteral("listening on (https?)://127\\.0\\.0\\.1:(\\d+)"));
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            m_stdout += m_process.readAllStandardOutput();
            const QRegularExpressionMatch match = listening.match(QString::fromUtf8(m_stdout));
            if (match.hasMatch()) {
                m_scheme = match.captured(1);
                m_port = match.captured(2).toInt();
                return true;
            }
            if (m_process.state() == QProcess::NotRunning)
                break;
            m_process.waitForReadyRead(100);
        }
        *error = QStringLiteral("the server did not start: ") + QString::fromUtf8(log());
        return false;
    }

    int port() const { return m_port; }
    qint64 pid() const { return m_process.processId(); }
    QString base() const { return QStringLiteral("%1://127.0.0.1:%2").arg(m_scheme).arg(m_port); }

    // Everything the server wrote to stderr so far.
    QByteArray log() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // SIGTERM, as at the end of a game session; true when it ended cleanly
    // within `waitMs`.
    bool stop(int waitMs = 20000)
    {
        if (m_process.state() == QProcess::NotRunning)
            return true;
        ::kill(pid_t(m_process.processId()), SIGTERM);
        const bool ended = m_process.waitForFinished(waitMs);
        return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

    // SIGKILL: the server gets no chance to tidy up.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(20000);
    }

    bool running() const { return m_process.state() == QProcess::Running; }

private:
    QString logPath() const { return m_logFolder.filePath(QStringLiteral("server.log")); }

    QProcess m_process;
    QTemporaryDir m_logFolder;
    QByteArray m_stdout;
    QString m_scheme;  // http, or https with --tls-cert
    int m_port = 0;
};
