#include "scores_local/quarantine.h"

#include "records/record_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// Also true for a symbolic link whose target is gone.
bool pathTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The regional long time format without its time-zone part.
QString timeFormatWithoutZone(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        result += c;
    }
    return result.trimmed();
}

// Renames folder/fileName to the first free "<base>-<k>.<suffix>".
bool keepUnderUniqueName(const QString& folder, const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int k = 1; k < 100000; ++k) {
        const QString candidate = folder + QLatin1Char('/') + base + QLatin1Char('-')
            + QString::number(k) + suffix;
        if (pathTaken(candidate))
            continue;
        return QFile::rename(folder + QLatin1Char('/') + fileName, candidate);
    }
    return false;
}

// Moves modeFolder/fileName into modeFolder/subfolder; returns the target
// folder on success, an empty text otherwise.
QString moveInto(const QString& modeFolder, const QString& fileName, const QString& subfolder)
{
    const QString source = modeFolder + QLatin1Char('/') + fileName;
    if (!pathTaken(source))
        return {};
    const QString targetFolder = modeFolder + QLatin1Char('/') + subfolder;
    if (!QFileInfo(targetFolder).isDir() && !QDir(modeFolder).mkdir(subfolder))
        return {};
    const QString target = targetFolder + QLatin1Char('/') + fileName;
    if (pathTaken(target) && !keepUnderUniqueName(targetFolder, fileName))
        return {};
    if (!QFile::rename(source, target))
        return {};
    return targetFolder;
}

} // namespace

QString QuarantineListLine(const QDateTime& now, const QString& fileName, const QString& reason)
{
    const QLocale locale = QLocale::system();
    const QString separator = QLatin1String(RecordFormat::Separator);
    // One record, one line: a line break inside a damaged record's text must
    // not start a line of its own.
    QString text = locale.toString(now.date(), QLocale::ShortFormat) + separator
        + locale.toString(now.time(), timeFormatWithoutZone(locale)) + separator + fileName
        + separator + reason;
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

bool QuarantineCorrupted(const QString& dataRoot, const QString& fileName,
                         GameMode gameMode, const QString& reason, const QDateTime& now)
{
    const QString folder = moveInto(gameMode.folder(dataRoot), fileName,
                                    QLatin1String(CorruptedFolder));
    if (folder.isEmpty())
        return false;
    QFile list(folder + QLatin1Char('/') + QLatin1String(QuarantineListFile));
    if (list.open(QIODevice::WriteOnly | QIODevice::Append)) {
        list.write((QuarantineListLine(now, fileName, reason) + QLatin1String("\r\n")).toUtf8());
        list.close();
    }
    return true;
}

bool QuarantineNoScore(const QString& dataRoot, const QString& fileName, GameMode gameMode)
{
    return !moveInto(gameMode.folder(dataRoot), fileName, QLatin1String(NoScoreFolder))
                .isEmpty();
}
