#pragma once

// What the programs that take pictures of windows share: clocks moved by
// hand, a wait for the windows to catch up, and the capture of the screen.

#include "drill/seams.h"

#include <QDateTime>
#include <QEventLoop>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <cstdio>

class HandClock final : public AnswerClock
{
public:
    qint64 reading() const override { return now; }
    qint64 frequency() const override { return 1000; }
    qint64 now = 0;
};

class HandWallClock final : public WallClock
{
public:
    QDateTime now() const override { return time; }
    QDateTime time;
};

// Lets the window system and the windows catch up for `ms` milliseconds.
inline void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The screen as it is `settleMs` from now, once the windows have painted;
// the program's exit code.
inline int importScreen(const QString& out, int settleMs)
{
    settle(settleMs);
    const int code =
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), out});
    if (code != 0)
        std::fprintf(stderr, "import failed (%d)\n", code);
    else
        std::printf("-> %s\n", qPrintable(out));
    return code == 0 ? 0 : 1;
}
