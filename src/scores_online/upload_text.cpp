#include "scores_online/upload_text.h"

#include "scores_local/quarantine.h"
#include "scores_local/score_scan.h"

#include <QDir>
#include <QFile>

UploadText BuildUploadText(const QString& dataRoot, GameMode gameMode)
{
    UploadText upload;
    upload.folder = gameMode.folder(dataRoot);
    if (!QDir(upload.folder).exists()) {
        upload.folderCreated = QDir().mkpath(upload.folder);
        return upload;
    }
    upload.files = RecordFiles(upload.folder);
    const QDir folder(upload.folder);
    for (const QString& name : upload.files) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            upload.unreadableFile = file.fileName();
            upload.text.clear();
            return upload;
        }
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            upload.unreadableFile = file.fileName();
            upload.text.clear();
            return upload;
        }
        upload.text += QString::fromUtf8(bytes);
        upload.text += QLatin1String(UploadFileSeparator);
    }
    return upload;
}

QString CompletionMessageLines(const QString& bodyHtml)
{
    QString text = bodyHtml;
    text.replace(QLatin1String("<BR>"), QLatin1String("\r\n"));
    text.replace(QLatin1String("<br>"), QLatin1String("\r\n"));
    const qsizetype end = text.indexOf(QLatin1String("ENDOFSTATS"));
    if (end >= 0)
        text.truncate(end);
    return text;
}
