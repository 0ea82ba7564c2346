#include "practice/practice_log.h"

#include "practice/practice_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cmath>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace PracticeLog {

namespace {

// What the player reads when the log cannot be written or read.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PracticeLog)
};

const QString TimestampFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

QStringList itemsOf(const QString& drill)
{
    if (drill == QLatin1String(PatternsDrill))
        return Practice::patternIds();
    if (drill == QLatin1String(ProgressionsDrill))
        return Practice::progressionIds();
    return {};
}

// A whole number in [low, high], or nothing.
std::optional<int> wholeIn(const QJsonValue& value, int low, int high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (d != std::floor(d) || d < low || d > high)
        return std::nullopt;
    return int(d);
}

std::optional<Result> resultOf(const QJsonValue& value, const QStringList& items)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    Result r;
    r.item = o.value(QLatin1String("item")).toString();
    r.key = o.value(QLatin1String("key")).toString();
    if (!items.contains(r.item) || !Practice::keyNamesInOrder().contains(r.key))
        return std::nullopt;
    const auto steps = wholeIn(o.value(QLatin1String("steps")), 0, MaxSteps);
    const auto right = wholeIn(o.value(QLatin1String("right")), 0, MaxSteps);
    const auto full = wholeIn(o.value(QLatin1String("full")), 0, MaxSteps);
    if (!steps || !right || !full || *right > *steps || *full > *right)
        return std::nullopt;
    r.steps = *steps;
    r.right = *right;
    r.full = *full;
    const QJsonValue times = o.value(QLatin1String("times"));
    if (!times.isArray() || times.toArray().size() > r.steps)
        return std::nullopt;
    for (const QJsonValue& t : times.toArray()) {
        const auto ms = wholeIn(t, -MaxTimeMs, MaxTimeMs);
        if (!ms)
            return std::nullopt;
        r.timesMs.append(*ms);
    }
    return r;
}

#ifdef Q_OS_UNIX
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
#endif

} // namespace

Result& Session::result(const QString& item, const QString& key)
{
    for (Result& r : results) {
        if (r.item == item && r.key == key)
            return r;
    }
    results.append(Result{item, key, 0, 0, 0, {}});
    return results.last();
}

bool Session::isEmpty() const
{
    for (const Result& r : results) {
        if (r.steps > 0)
            return false;
    }
    return true;
}

QString filePath(const QString& dataRoot)
{
    return QDir(dataRoot).filePath(QString::fromLatin1(FileName));
}

QByteArray lineOf(const Session& session)
{
    QJsonObject o;
    o.insert(QLatin1String("v"), Version);
    o.insert(QLatin1String("drill"), session.drill);
    o.insert(QLatin1String("started"), session.started.toString(TimestampFormat));
    o.insert(QLatin1String("player"), session.player);
    if (session.drill == QLatin1String(PatternsDrill)) {
        o.insert(QLatin1String("tempo"), QJsonArray{session.tempoFrom, session.tempoTo});
        o.insert(QLatin1String("level"), session.level);
    }
    QJsonArray results;
    for (const Result& r : session.results) {
        if (r.steps == 0)
            continue;
        QJsonArray times;
        for (int t : r.timesMs)
            times.append(t);
        results.append(QJsonObject{{QLatin1String("item"), r.item},
                                   {QLatin1String("key"), r.key},
                                   {QLatin1String("steps"), r.steps},
                                   {QLatin1String("right"), r.right},
                                   {QLatin1String("full"), r.full},
                                   {QLatin1String("times"), times}});
    }
    o.insert(QLatin1String("results"), results);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<Session> sessionOf(QByteArrayView line)
{
    if (line.size() > MaxLineBytes)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    if (wholeIn(o.value(QLatin1String("v")), Version, Version) == std::nullopt)
        return std::nullopt;
    Session s;
    s.drill = o.value(QLatin1String("drill")).toString();
    const QStringList items = itemsOf(s.drill);
    if (items.isEmpty())
        return std::nullopt;
    s.started = QDateTime::fromString(o.value(QLatin1String("started")).toString(), TimestampFormat);
    if (!s.started.isValid() || !o.value(QLatin1String("player")).isString())
        return std::nullopt;
    s.player = o.value(QLatin1String("player")).toString();
    if (s.drill == QLatin1String(PatternsDrill)) {
        const QJsonArray tempo = o.value(QLatin1String("tempo")).toArray();
        const auto from = tempo.size() == 2 ? wholeIn(tempo[0], 1, 1000) : std::nullopt;
        const auto to = tempo.size() == 2 ? wholeIn(tempo[1], 1, 1000) : std::nullopt;
        const auto level = wholeIn(o.value(QLatin1String("level")), 1, 100);
        if (!from || !to || !level)
            return std::nullopt;
        s.tempoFrom = *from;
        s.tempoTo = *to;
        s.level = *level;
    }
    const QJsonValue results = o.value(QLatin1String("results"));
    if (!results.isArray())
        return std::nullopt;
    for (const QJsonValue& value : results.toArray()) {
        const std::optional<Result> r = resultOf(value, items);
        if (!r)
            return std::nullopt;
        s.results.append(*r);
    }
    return s;
}

QString append(const QString& dataRoot, const Session& session)
{
    const QString path = filePath(dataRoot);
    if (!QDir().mkpath(dataRoot))
        return Texts::tr("cannot make the folder %1").arg(QDir::toNativeSeparators(dataRoot));
    const QByteArray bytes = lineOf(session) + '\n';
#ifdef Q_OS_UNIX
    // Not through a link, and not into a pipe that would block: the file is
    // opened without following links and without waiting, then checked.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return Texts::tr("cannot open %1: %2").arg(QDir::toNativeSeparators(path), systemError());
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Texts::tr("%1 is not a regular file").arg(QDir::toNativeSeparators(path));
    }
    // One write, so that two programs appending at once never mix lines.
    const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
    const QString why = written < 0 ? systemError() : QString();
    ::close(fd);
    if (written != bytes.size())
        return Texts::tr("cannot write to %1: %2")
            .arg(QDir::toNativeSeparators(path), why.isEmpty() ? Texts::tr("short write") : why);
    return {};
#else
    QFile file(path);
    const QFileInfo info(path);
    if (info.exists() && (info.isSymLink() || !info.isFile()))
        return Texts::tr("%1 is not a regular file").arg(QDir::toNativeSeparators(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size())
        return Texts::tr("cannot write to %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
#endif
}

Reading read(const QString& dataRoot)
{
    Reading reading;
    const QString path = filePath(dataRoot);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return reading;
    QFile file;
#ifdef Q_OS_UNIX
    // Read as it is written: not through a link, never waiting on a pipe.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reading.error = fd < 0 ? Texts::tr("cannot read %1: %2").arg(QDir::toNativeSeparators(path), systemError())
                               : Texts::tr("%1 is not a regular file").arg(QDir::toNativeSeparators(path));
        if (fd >= 0)
            ::close(fd);
        return reading;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
#else
    file.setFileName(path);
    if (info.isSymLink() || !info.isFile()) {
        reading.error = Texts::tr("%1 is not a regular file").arg(QDir::toNativeSeparators(path));
        return reading;
    }
    if (!file.open(QIODevice::ReadOnly)) {
#endif
        reading.error = Texts::tr("cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return reading;
    }
    qint64 total = 0;
    while (!file.atEnd() && total < MaxFileBytes) {
        // One byte more than the longest line tells a line that is too long.
        QByteArray line = file.readLine(MaxLineBytes + 2);
        total += line.size();
        bool tooLong = false;
        while (!line.endsWith('\n') && !file.atEnd()) {
            tooLong = true; // pass over the rest of it
            const QByteArray more = file.readLine(MaxLineBytes + 2);
            total += more.size();
            line = more.right(1);
        }
        if (tooLong) {
            ++reading.skippedLines;
            continue;
        }
        const QByteArray text = line.trimmed();
        if (text.isEmpty())
            continue;
        const std::optional<Session> session = sessionOf(text);
        if (session)
            reading.sessions.append(*session);
        else
            ++reading.skippedLines;
    }
    if (!file.atEnd())
        ++reading.skippedLines; // the tail past MaxFileBytes
    return reading;
}

} // namespace PracticeLog
