#include "info/help_index.h"

#include "base/legacy_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>
#include <optional>

namespace {

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString missingFileLine(const QString& path)
{
    return QCoreApplication::translate("HelpIndex", "Help file missing: %1").arg(nativePath(path));
}

QString unreadableFileLine(const QString& path)
{
    return QCoreApplication::translate("HelpIndex", "Help file cannot be read: %1").arg(nativePath(path));
}

// Reads a whole file. On failure returns nothing and sets *error to the line
// that names the file.
std::optional<QByteArray> readWholeFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = missingFileLine(path);
        return std::nullopt;
    }
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        *error = unreadableFileLine(path);
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = unreadableFileLine(path);
        return std::nullopt;
    }
    return bytes;
}

// Lines end with CR LF, LF or CR; a line end after the last line is allowed.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = text.at(i);
        if (ch != u'\n' && ch != u'\r')
            continue;
        lines << text.mid(start, i - start);
        if (ch == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines << text.mid(start);
    return lines;
}

std::optional<int> parseNumber(const QString& field)
{
    bool ok = false;
    const int number = field.trimmed().toInt(&ok, 10);
    if (!ok || number < 0 || number >= HelpIndex::MaxEntries)
        return std::nullopt;
    return number;
}

// The word True or False in any case, or a number: 0 is False, any other True.
std::optional<bool> parseFlag(const QString& field)
{
    const QString word = field.trimmed();
    if (word.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double value = word.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value != 0.0;
}

} // namespace

HelpIndex HelpIndex::parse(const QByteArray& indexBytes, const QString& folder)
{
    HelpIndex index;
    index.m_folder = folder;

    std::array<std::optional<HelpEntry>, MaxEntries> byNumber;
    const QString separator = QString::fromLatin1(FieldSeparator);
    const QStringList lines = splitLines(decodeLegacyText(indexBytes));

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& whole = lines.at(i);
        const qsizetype comma = whole.indexOf(u',');
        const QString line = comma < 0 ? whole : whole.left(comma);
        if (line.trimmed().isEmpty() && comma < 0)
            continue; // a blank line

        auto skip = [&](const QString& reason) {
            index.m_skipped << QStringLiteral("%1 line %2 skipped: %3")
                                   .arg(QString::fromLatin1(IndexFileName))
                                   .arg(i + 1)
                                   .arg(reason);
        };

        const QStringList fields = line.split(separator);
        if (fields.size() < 4) {
            skip(comma < 0 ? QStringLiteral("fewer than four fields")
                           : QStringLiteral("fewer than four fields before its first comma"));
            continue;
        }
        const std::optional<int> number = parseNumber(fields.at(0));
        if (!number) {
            skip(QStringLiteral("the number is not a whole number from 0 to 999"));
            continue;
        }
        const std::optional<bool> selectable = parseFlag(fields.at(1));
        if (!selectable) {
            skip(QStringLiteral("the second field is not True or False"));
            continue;
        }
        HelpEntry entry;
        entry.number = *number;
        entry.selectable = *selectable;
        entry.title = fields.at(2);
        entry.fileName = fields.at(3).trimmed();
        if (entry.title.trimmed().isEmpty()) {
            skip(QStringLiteral("the title is empty"));
            continue;
        }
        if (entry.selectable && entry.fileName.isEmpty()) {
            skip(QStringLiteral("no topic file is named"));
            continue;
        }
        byNumber[static_cast<std::size_t>(entry.number)] = entry; // a later line wins
    }

    for (const std::optional<HelpEntry>& entry : byNumber) {
        if (entry)
            index.m_topics << *entry;
    }

    if (index.m_topics.isEmpty()) {
        index.m_error = QCoreApplication::translate("HelpIndex", "Help index lists no topics: %1").arg(nativePath(index.indexPath()));
    } else if (index.shownPosition(0) < 0) {
        index.m_error = QCoreApplication::translate("HelpIndex", "Help index lists only headings: %1").arg(nativePath(index.indexPath()));
    }
    return index;
}

HelpIndex HelpIndex::load(const QString& folder)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(IndexFileName));
    QString error;
    const std::optional<QByteArray> bytes = readWholeFile(path, &error);
    if (!bytes) {
        HelpIndex index;
        index.m_folder = folder;
        index.m_error = error;
        return index;
    }
    return parse(*bytes, folder);
}

QStringList HelpIndex::candidateFolders(const QString& programDir)
{
    QStringList folders;
    auto add = [&folders](const QString& path) {
        const QString clean = QDir::cleanPath(path);
        if (!folders.contains(clean))
            folders << clean;
    };
    if (!programDir.isEmpty()) {
        add(programDir + QStringLiteral("/help"));
        add(programDir + QStringLiteral("/../share/quintara/help"));
    }
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation))
        add(dir + QStringLiteral("/help"));
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        add(dir + QStringLiteral("/quintara/help"));
    return folders;
}

QString HelpIndex::findFolder(const QStringList& candidates)
{
    for (const QString& folder : candidates) {
        if (QFileInfo(QDir(folder).filePath(QString::fromLatin1(IndexFileName))).isFile())
            return folder;
    }
    return {};
}

HelpIndex HelpIndex::loadForProgram(const QString& programDir, const QString& language)
{
    const QStringList candidates = candidateFolders(programDir);
    const QString folder = findFolder(candidates);
    if (!folder.isEmpty())
        return loadInLanguage(folder, language);

    HelpIndex index;
    index.m_folder = candidates.value(0);
    QStringList lines;
    lines << QCoreApplication::translate("HelpIndex", "Help file missing: %1").arg(QString::fromLatin1(IndexFileName))
          << QCoreApplication::translate("HelpIndex", "Looked for it in:");
    for (const QString& candidate : candidates)
        lines << nativePath(candidate);
    index.m_error = lines.join(u'\n');
    return index;
}

HelpIndex HelpIndex::loadInLanguage(const QString& folder, const QString& language)
{
    const QString translated = QDir(folder).filePath(language);
    if (!language.isEmpty() && language != QLatin1String("en")
        && QFileInfo(QDir(translated).filePath(QString::fromLatin1(IndexFileName))).isFile()) {
        HelpIndex index = load(translated);
        if (index.m_error.isEmpty()) {
            index.m_fallbackFolder = folder;
            return index;
        }
    }
    return load(folder);
}

QString HelpIndex::indexPath() const
{
    return QDir(m_folder).filePath(QString::fromLatin1(IndexFileName));
}

QStringList HelpIndex::titles() const
{
    QStringList result;
    for (const HelpEntry& entry : m_topics)
        result << entry.title;
    return result;
}

bool HelpIndex::isSelectable(int position) const
{
    return position >= 0 && position < count() && m_topics.at(position).selectable;
}

int HelpIndex::startPosition() const
{
    return count() > StartPosition ? StartPosition : 0;
}

int HelpIndex::shownPosition(int position) const
{
    if (position < 0 || position >= count())
        return -1;
    for (int p = position; p < count(); ++p) {
        if (m_topics.at(p).selectable)
            return p;
    }
    for (int p = position - 1; p >= 0; --p) {
        if (m_topics.at(p).selectable)
            return p;
    }
    return -1;
}

QString HelpIndex::topicPath(int position) const
{
    const int shown = shownPosition(position);
    if (shown < 0)
        return {};
    const QString name = m_topics.at(shown).fileName + QString::fromLatin1(TopicSuffix);
    const QString path = QDir(m_folder).filePath(name);
    if (!m_fallbackFolder.isEmpty() && !QFileInfo::exists(path))
        return QDir(m_fallbackFolder).filePath(name); // not translated yet: the English topic
    return path;
}

QString HelpIndex::topicText(int position) const
{
    if (!m_error.isEmpty())
        return m_error;
    const QString path = topicPath(position);
    if (path.isEmpty())
        return QCoreApplication::translate("HelpIndex", "No help topic at list position %1.").arg(position);
    QString error;
    const std::optional<QByteArray> bytes = readWholeFile(path, &error);
    if (!bytes)
        return error;
    return decodeLegacyText(*bytes);
}
