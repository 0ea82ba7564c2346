#include "records/record_writer.h"

#include "records/line_scrambler.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Creates the folder and any missing parents; on failure returns the reason.
QString makeFolder(const QString& path)
{
    std::error_code ec;
    const std::filesystem::path fsPath(QFile::encodeName(path).toStdString());
    std::filesystem::create_directories(fsPath, ec);
    if (ec)
        return QString::fromLocal8Bit(ec.message());
    if (!QFileInfo(path).isDir())
        return QCoreApplication::translate("RecordWriter", "Not a directory");
    return {};
}

} // namespace

// Only a regular file may be replaced by a new record: a pipe or socket
// would block, and the record is written beside its path and renamed over it,
// which must never land on whatever a link points to (a device, say).
QString NotAReplaceableFile(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))
        return QCoreApplication::translate("RecordWriter", "a pipe or socket has that name");
    if (S_ISLNK(st.st_mode))
        return QCoreApplication::translate("RecordWriter", "a link has that name");
    if (S_ISDIR(st.st_mode))
        return QCoreApplication::translate("RecordWriter", "a directory has that name");
    if (!S_ISREG(st.st_mode))
        return QCoreApplication::translate("RecordWriter", "something that is not a regular file has that name");
#else
    const QFileInfo info(path);
    if (info.exists() && (info.isSymLink() || !info.isFile()))
        return QCoreApplication::translate("RecordWriter", "something that is not a regular file has that name");
#endif
    return {};
}

namespace {

// Appends one scrambled line and CR LF in a single write, then flushes: the
// line is with the operating system when this returns, so a process that is
// killed afterwards cannot lose it. On failure the record is closed, rather
// than left with a gap in it, and the reason is returned.
QString appendLine(QFile& file, const QString& scrambledLine)
{
    const QByteArray bytes = scrambledLine.toLatin1() + "\r\n";
    const qint64 whole = file.size(); // every line so far is complete
    errno = 0;
    if (file.write(bytes) == bytes.size() && file.flush())
        return {};
    // A failed flush can leave Qt's own text at "Unknown error"; the system's
    // reason (a full disk, say) is what the player needs to read.
    const int systemError = errno;
    QString why = file.errorString();
    if (systemError != 0 && (file.error() == QFileDevice::NoError || why == QLatin1String("Unknown error")))
        why = QString::fromLocal8Bit(std::strerror(systemError));
    const QString reason = QCoreApplication::translate("RecordWriter", "Cannot write to the record \"%1\": %2")
                               .arg(QDir::toNativeSeparators(file.fileName()), why);
    // A disk that filled up mid-line leaves part of it: cut it off, so the
    // record ends with its last whole line.
    file.close();
    if (QFileInfo(file.fileName()).size() > whole)
        QFile::resize(file.fileName(), whole);
    return reason;
}

} // namespace

RecordWriter::~RecordWriter()
{
    close();
}

bool RecordWriter::open(const QString& dataRoot, const Header& header, int passPhraseNumber,
                        const QDateTime& started, const QDateTime& now)
{
    close();
    m_error.clear();
    m_passPhrase.clear();

    const QString name = RecordFormat::fileName(started);
    const QString folder = header.gameMode.folder(dataRoot);
    const QString path = QDir(folder).filePath(name);
    m_file.setFileName(path);

    if (passPhraseNumber < 0 || passPhraseNumber >= PassPhraseCount) {
        m_error = QCoreApplication::translate("RecordWriter", "Cannot create the record \"%1\": pass phrase number %2 is out of range")
                      .arg(QDir::toNativeSeparators(path))
                      .arg(passPhraseNumber);
        return false;
    }

    const QString folderError = makeFolder(folder);
    if (!folderError.isEmpty()) {
        m_error = QCoreApplication::translate("RecordWriter", "Cannot create the folder \"%1\": %2")
                      .arg(QDir::toNativeSeparators(folder), folderError);
        return false;
    }

    if (const QString why = NotAReplaceableFile(path); !why.isEmpty()) {
        m_error = QCoreApplication::translate("RecordWriter", "Cannot create the record \"%1\": %2")
                      .arg(QDir::toNativeSeparators(path), why);
        return false;
    }

    m_passPhrase = PassPhrase(passPhraseNumber);
    const QString lines[] = {
        KeyIds().at(passPhraseNumber), // already the scrambled key-id text
        ScrambleLine(name, m_passPhrase),
        ScrambleLine(RecordFormat::userNameLine(header.playerName), m_passPhrase),
        ScrambleLine(RecordFormat::timestampLine(now), m_passPhrase),
        ScrambleLine(RecordFormat::gameModeLine(header.gameMode.text()), m_passPhrase),
        ScrambleLine(RecordFormat::difficultyLine(header.difficulty), m_passPhrase),
    };
    QByteArray headerBytes;
    for (const QString& line : lines)
        headerBytes += line.toLatin1() + "\r\n";

    // The header appears whole or not at all: written beside the record and
    // renamed over it, so a game killed while it starts leaves no half header.
    QSaveFile headerFile(path);
    if (!headerFile.open(QIODevice::WriteOnly) || headerFile.write(headerBytes) != headerBytes.size()
        || !headerFile.commit()) {
        m_error = QCoreApplication::translate("RecordWriter", "Cannot create the record \"%1\": %2")
                      .arg(QDir::toNativeSeparators(path), headerFile.errorString());
        m_passPhrase.clear();
        return false;
    }
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_error = QCoreApplication::translate("RecordWriter", "Cannot write to the record \"%1\": %2")
                      .arg(QDir::toNativeSeparators(path), m_file.errorString());
        m_passPhrase.clear();
        return false;
    }
    return true;
}

bool RecordWriter::writeLine(const QString& plainLine)
{
    if (!m_file.isOpen()) {
        if (m_error.isEmpty())
            m_error = QCoreApplication::translate("RecordWriter", "No record is open");
        return false;
    }
    m_error = appendLine(m_file, ScrambleLine(plainLine, m_passPhrase));
    return m_error.isEmpty();
}

void RecordWriter::close()
{
    if (m_file.isOpen())
        m_file.close();
}
