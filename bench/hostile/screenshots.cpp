// Pictures of the screen for a person to look at, under xvfb-run:
//
//   hostile_screenshots OUT_DIR [N]
//
// topscores_scanning.png  Local High Scores while it reads a folder of N
//                         Training records (default 60000)
// topscores_done.png      the same window once it has read them
// completion_box.png      the success message of a completion page of a
//                         million lines
// completion_details.png  the same message with its details open
//
// The whole screen is taken, as the player would see it.

#include "records/line_scrambler.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"
#include "scores_local/topscores_window.h"
#include "scores_online/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

bool shoot(const QString& path)
{
    QApplication::processEvents();
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// N finished Training games of one answer each, written as the game writes them.
void writeRecords(const QString& root, int count)
{
    const QString folder = root + QStringLiteral("/Training");
    QDir().mkpath(folder);
    const QDateTime first(QDate(2023, 1, 1), QTime(8, 0));
    for (int k = 0; k < count; ++k) {
        const QDateTime started = first.addSecs(600 * qint64(k));
        const int phrase = k % 11;
        const QString name = RecordFormat::fileName(started);
        const int points = 100 + (k * 37) % 900;
        const QStringList lines{name,
                                RecordFormat::userNameLine(QStringLiteral("Player %1").arg(k % 97)),
                                RecordFormat::timestampLine(started),
                                RecordFormat::gameModeLine(QStringLiteral("Training")),
                                RecordFormat::difficultyLine(QStringLiteral("Easy (48)")),
                                RecordFormat::addScoreLine(started.addSecs(12), QStringLiteral("C"), 29, points),
                                RecordFormat::totalScoreLine(points)};
        QByteArray bytes = KeyIds().at(phrase).toLatin1() + "\r\n";
        for (const QString& line : lines)
            bytes += ScrambleLine(line, PassPhrase(phrase)).toLatin1() + "\r\n";
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [number of records]\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int count = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 60000;
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QApplication::setStyle(QStringLiteral("Fusion"));
    InitKeyIds();

    QTemporaryDir root;
    writeRecords(root.path(), count);

    {
        // Opening scans Training: a moment at once, the rest between events.
        TopscoresWindow window(nullptr, root.path());
        window.show();
        bool shotDuring = false;
        QTimer::singleShot(400, &window, [&] { shotDuring = window.scanning() && shoot(out + QStringLiteral("/topscores_scanning.png")); });
        while (window.scanning())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!shotDuring)
            std::printf("the scan ended before the first picture\n");
        shoot(out + QStringLiteral("/topscores_done.png"));
    }

    QString text = QStringLiteral("Your scores were uploaded successfully!\r\nRecords received: 1");
    for (int k = 0; k < 1000000; ++k)
        text += QStringLiteral("\r\n") + QString::number(10000000000LL + k);
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    QTimer::singleShot(500, &parent, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shoot(out + QStringLiteral("/completion_box.png"));
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                button->click();  // "Show Details..."
        }
        QTimer::singleShot(300, box, [box, out] {
            shoot(out + QStringLiteral("/completion_details.png"));
            box->button(QMessageBox::Ok)->click();
        });
    });
    QtMessageBoxes().ask(&parent, QStringLiteral("Upload Succeeded"), text, QMessageBox::Information,
                         QMessageBox::Ok);
    return 0;
}
