// Writes starting corpora for the fuzz targets, made by the real code:
// fuzz_seeds <corpus-root>  creates <corpus-root>/<target>/ seed files.
#include "records/record_format.h"
#include "records/record_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool writeSeed(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray recordBytes(GameMode mode, int entries, bool finished, int passPhrase)
{
    QTemporaryDir root;
    const QDateTime started(QDate(2026, 3, 7), QTime(14, 5, 9));
    RecordWriter writer;
    if (!writer.open(root.path(), {QStringLiteral("Ada"), mode, QStringLiteral("Easy (48)")},
                     passPhrase, started, started))
        return {};
    for (int i = 0; i < entries; ++i)
        writer.writeLine(RecordFormat::addScoreLine(started.addSecs(2 * i + 1), QStringLiteral("Bbm"),
                                                    67, mode.scoresAnswerCount() ? 0 : 8000 + i));
    if (finished)
        writer.writeLine(RecordFormat::totalScoreLine(entries * 8000));
    const QString path = writer.filePath();
    writer.close();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds <corpus-root> <help-folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    int written = 0;
    for (int m = 0; m < GameMode::Count; ++m) {
        for (int entries : {0, 1, 5}) {
            for (bool finished : {false, true}) {
                const QByteArray record = recordBytes(GameMode::all()[m], entries, finished, (m + entries) % 11);
                written += writeSeed(root + "/fuzz_record",
                                     QStringLiteral("%1-%2-%3").arg(m).arg(entries).arg(finished),
                                     QByteArray(1, char(m)) + record);
            }
        }
    }
    // Table replies as the server sends them, and a completion page.
    written += writeSeed(root + "/fuzz_online_replies", QStringLiteral("all"),
                         QByteArray(1, 0) + "LOADED\n1 --- 8500 --- Ada --- 07-03-2026 14:05:09\n"
                                            "2 --- 8000 --- Bo (*) --- 08-03-2026 10:00:00\n");
    written += writeSeed(root + "/fuzz_online_replies", QStringLiteral("mine"),
                         QByteArray(1, 1) + "LOADED\n1 --- 8500 --- Ada --- 07-03-2026 14:05:09\n");
    written += writeSeed(root + "/fuzz_online_replies", QStringLiteral("completed"),
                         QByteArray(1, 2) + "<p>2 records accepted<br>1 rejected</p>ENDOFSTATS");
    QByteArray upload;
    for (int m = 0; m < 3; ++m) {
        upload += recordBytes(GameMode::all()[m], 3, m != 1, m) + "\r\nNEXTFILE\r\n";
        written += writeSeed(root + "/fuzz_upload", QStringLiteral("upload-%1").arg(m), upload);
    }

    QFile index(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("Index.txt")));
    if (index.open(QIODevice::ReadOnly))
        written += writeSeed(root + "/fuzz_help_index", QStringLiteral("shipped"), index.readAll());
    written += writeSeed(root + "/fuzz_help_index", QStringLiteral("small"),
                         "2 --- True --- Knockout --- knockout\r\n0 --- False --- GAME MODES --- x\r\n"
                         "1 --- 1 --- Training, first --- training\n");
    // Requests to the score server's routes, as the game and a browser send them.
    {
        const QString http = root + "/fuzz_http";
        const QByteArray host = "Host: 127.0.0.1:8765\r\n";
        written += writeSeed(http, QStringLiteral("all"),
                             "GET /app/allhighscores.php?gamemode=Reverse%20Training HTTP/1.1\r\n" + host
                                 + "Accept-Encoding: gzip, deflate\r\nConnection: keep-alive\r\n\r\n");
        written += writeSeed(http, QStringLiteral("mine"),
                             "GET /app/myhighscores.php?user=Zo%C3%AB%20%26%20Co%2B1&gamemode=Knockout HTTP/1.1\r\n"
                                 + host + "\r\n");
        written += writeSeed(http, QStringLiteral("home"), "GET / HTTP/1.0\r\n\r\n");
        written += writeSeed(http, QStringLiteral("upload-page"),
                             "GET /app/uploadscores.php HTTP/1.1\r\n" + host + "User-Agent: Quintara\r\n\r\n");
        QByteArray records;
        for (int m = 0; m < 3; ++m)
            records += recordBytes(GameMode::all()[m], 2, m != 2, 10 - m) + "\r\nNEXTFILE\r\n";
        const QByteArray form = "uploaddata=" + records.toPercentEncoding() + "&submitbutton=Upload";
        const QByteArray post = "POST /app/uploadscores.php HTTP/1.1\r\n" + host
            + "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
            + QByteArray::number(form.size()) + "\r\n\r\n" + form;
        written += writeSeed(http, QStringLiteral("upload"), post);
        QByteArray chunked = "POST /app/uploadscores.php HTTP/1.1\r\n" + host
            + "Content-Type: application/x-www-form-urlencoded; charset=utf-8\r\nTransfer-Encoding: chunked\r\n\r\n";
        for (qsizetype at = 0; at < form.size(); at += 700) {
            const QByteArray piece = form.mid(at, 700);
            chunked += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        }
        written += writeSeed(http, QStringLiteral("upload-chunked"), chunked + "0\r\n\r\n");
        written += writeSeed(http, QStringLiteral("pipelined"),
                             "GET /app/allhighscores.php?gamemode=Training HTTP/1.1\r\n" + host + "\r\n" + post
                                 + "GET /app/myhighscores.php?user=Ada&gamemode=Training HTTP/1.1\r\n" + host
                                 + "Connection: close\r\n\r\n");
        written += writeSeed(http, QStringLiteral("too-large"),
                             "POST /app/uploadscores.php HTTP/1.1\r\n" + host
                                 + "Content-Type: application/x-www-form-urlencoded\r\n"
                                   "Content-Length: 99999999\r\n\r\nuploaddata=");
        written += writeSeed(http, QStringLiteral("bad-escape"),
                             "GET /app/allhighscores.php?gamemode=Train%zzing HTTP/1.1\r\n" + host + "\r\n");
    }
    std::printf("%d seeds written under %s\n", written, qPrintable(root));
    return 0;
}
