#include "records/record_writer.h"

#include "records/line_scrambler.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"

#include <QDir>
#include <QFileInfo>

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
        return QStringLiteral("Not a directory");
    return {};
}

// Opening a FIFO or socket for writing can block for ever; refuse them.
bool wouldBlockOnOpen(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
#else
    Q_UNUSED(path);
    return false;
#endif
}

// Appends one scrambled line and CR LF in a single write, then flushes: the
// line is with the operating system when this returns, so a process that is
// killed afterwards cannot lose it. On failure the record is closed, rather
// than left with a gap in it, and the reason is returned.
QString appendLine(QFile& file, const QString& scrambledLine)
{
    const QByteArray bytes = scrambledLine.toLatin1() + "\r\n";
    if (file.write(bytes) == bytes.size() && file.flush())
        return {};
    const QString reason = QStringLiteral("Cannot write to the record \"%1\": %2")
                               .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
    file.close();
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
    const QString folder = QDir(dataRoot).filePath(header.gameMode);
    const QString path = QDir(folder).filePath(name);
    m_file.setFileName(path);

    if (passPhraseNumber < 0 || passPhraseNumber >= PassPhraseCount) {
        m_error = QStringLiteral("Cannot create the record \"%1\": pass phrase number %2 is out of range")
                      .arg(QDir::toNativeSeparators(path))
                      .arg(passPhraseNumber);
        return false;
    }

    const QString folderError = makeFolder(folder);
    if (!folderError.isEmpty()) {
        m_error = QStringLiteral("Cannot create the folder \"%1\": %2")
                      .arg(QDir::toNativeSeparators(folder), folderError);
        return false;
    }

    if (wouldBlockOnOpen(path)) {
        m_error = QStringLiteral("Cannot create the record \"%1\": a pipe or socket has that name")
                      .arg(QDir::toNativeSeparators(path));
        return false;
    }

    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = QStringLiteral("Cannot create the record \"%1\": %2")
                      .arg(QDir::toNativeSeparators(path), m_file.errorString());
        return false;
    }
    m_passPhrase = PassPhrase(passPhraseNumber);

    const QString lines[] = {
        KeyIds().at(passPhraseNumber),
        name,
        RecordFormat::userNameLine(header.playerName),
        RecordFormat::timestampLine(now),
        RecordFormat::gameModeLine(header.gameMode),
        RecordFormat::difficultyLine(header.difficulty),
    };
    // The key-id line is already the scrambled key-id text.
    m_error = appendLine(m_file, lines[0]);
    for (int i = 1; i < 6 && m_error.isEmpty(); ++i)
        m_error = appendLine(m_file, ScrambleLine(lines[i], m_passPhrase));
    return m_error.isEmpty();
}

bool RecordWriter::writeLine(const QString& plainLine)
{
    if (!m_file.isOpen()) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("No record is open");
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
