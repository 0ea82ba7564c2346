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

QByteArray recordBytes(const QString& mode, int entries, bool finished, int passPhrase)
{
    QTemporaryDir root;
    const QDateTime started(QDate(2026, 3, 7), QTime(14, 5, 9));
    RecordWriter writer;
    if (!writer.open(root.path(), {QStringLiteral("Ada"), mode, QStringLiteral("Easy (48)")},
                     passPhrase, started, started))
        return {};
    for (int i = 0; i < entries; ++i)
        writer.writeLine(RecordFormat::addScoreLine(started.addSecs(2 * i + 1), QStringLiteral("Bbm"),
                                                    67, mode == QLatin1String("Knockout") ? 0 : 8000 + i));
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
    const char modeByte[] = {0, 1, 2};
    const QString modes[] = {QStringLiteral("Training"), QStringLiteral("Knockout"),
                             QStringLiteral("Reverse Training")};
    int written = 0;
    for (int m = 0; m < 3; ++m) {
        for (int entries : {0, 1, 5}) {
            for (bool finished : {false, true}) {
                const QByteArray record = recordBytes(modes[m], entries, finished, (m + entries) % 11);
                written += writeSeed(root + "/fuzz_record",
                                     QStringLiteral("%1-%2-%3").arg(m).arg(entries).arg(finished),
                                     QByteArray(1, modeByte[m]) + record);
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
        upload += recordBytes(modes[m], 3, m != 1, m) + "\r\nNEXTFILE\r\n";
        written += writeSeed(root + "/fuzz_upload", QStringLiteral("upload-%1").arg(m), upload);
    }

    QFile index(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("Index.txt")));
    if (index.open(QIODevice::ReadOnly))
        written += writeSeed(root + "/fuzz_help_index", QStringLiteral("shipped"), index.readAll());
    written += writeSeed(root + "/fuzz_help_index", QStringLiteral("small"),
                         "2 --- True --- Knockout --- knockout\r\n0 --- False --- GAME MODES --- x\r\n"
                         "1 --- 1 --- Training, first --- training\n");
    std::printf("%d seeds written under %s\n", written, qPrintable(root));
    return 0;
}
