#include "scores_online/upload_text.h"

#include "records/record_reader.h"
#include "scores_local/score_scan.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

qint64 FormValueSize(QStringView text)
{
    qint64 size = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'*' || c == u'-' || c == u'.' || c == u'_' || c == u' ') {
            size += 1;
        } else if (c == u'\r') {
            // CR LF, and a lone CR made one: "%0D%0A".
            size += 6;
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            size += 6;  // a lone LF is sent as CR LF
        } else if (c < 0x80) {
            size += 3;
        } else if (c < 0x800) {
            size += 6;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            size += 12;
            ++i;
        } else {
            size += 9;  // three bytes, a lone surrogate as U+FFFD too
        }
    }
    return size;
}

UploadBatches::UploadBatches(const QString& dataRoot, GameMode gameMode, qint64 batchBytes)
    : m_folder(gameMode.folder(dataRoot)), m_batchBytes(batchBytes)
{
    if (!QDir(m_folder).exists()) {
        m_folderCreated = QDir().mkpath(m_folder);
        return;
    }
    m_files = RecordFiles(m_folder);
}

bool UploadBatches::readNext(Batch& record)
{
    while (m_next < m_files.size()) {
        const QString& name = m_files[m_next++];
        const QString path = QDir(m_folder).filePath(name);
        const RecordFile file = ReadRecordFile(path);
        switch (file.status) {
        case RecordFile::Status::Read:
            record.files = QStringList{name};
            record.text = QString::fromUtf8(file.content) + QLatin1String(UploadFileSeparator);
            return true;
        case RecordFile::Status::TooLarge:
            m_tooLarge.append(name);
            continue;
        case RecordFile::Status::NotRegular:
            m_notRegular.append(name);
            continue;
        case RecordFile::Status::Unreadable:
            m_unreadable = path;
            m_next = m_files.size();
            return false;
        }
    }
    return false;
}

UploadBatches::Batch UploadBatches::next()
{
    Batch batch;
    if (!m_unreadable.isEmpty())
        return batch;
    qint64 size = 0;
    if (!m_carried.files.isEmpty()) {
        batch = std::move(m_carried);
        size = m_carriedSize;
        m_carried = {};
    }
    Batch record;
    while (readNext(record)) {
        const qint64 recordSize = FormValueSize(record.text);
        if (!batch.files.isEmpty() && size + recordSize > m_batchBytes) {
            m_carried = std::move(record);
            m_carriedSize = recordSize;
            break;
        }
        batch.text += record.text;
        batch.files += record.files;
        size += recordSize;
    }
    if (!m_unreadable.isEmpty())
        return {};
    m_sent += int(batch.files.size());
    return batch;
}

UploadText BuildUploadText(const QString& dataRoot, GameMode gameMode)
{
    UploadBatches batches(dataRoot, gameMode, std::numeric_limits<qint64>::max());
    UploadText upload;
    upload.folder = batches.folder();
    upload.folderCreated = batches.folderCreated();
    upload.files = batches.files();
    while (!batches.atEnd()) {
        const UploadBatches::Batch batch = batches.next();
        if (!batches.unreadableFile().isEmpty())
            break;
        upload.text += batch.text;
    }
    upload.unreadableFile = batches.unreadableFile();
    if (!upload.ok())
        upload.text.clear();
    upload.notSent = batches.tooLarge() + batches.notRegular();
    upload.notSent.sort();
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

void CompletionTally::add(const QString& lines)
{
    if (m_pages++ == 0)
        m_first = lines;
    // A label of its own, without a colon: "Record 3: Data missing: 7" is a
    // reason line, not a count.
    static const QRegularExpression count(QStringLiteral("^([^:]+): (\\d{1,15})$"));
    bool head = true;
    for (const QString& line : lines.split(QStringLiteral("\r\n"))) {
        const QRegularExpressionMatch match = head ? count.match(line) : QRegularExpressionMatch();
        if (!match.hasMatch()) {
            head = false;
            if (!line.isEmpty())
                m_others.append(line);
            continue;
        }
        const QString label = match.captured(1);
        const qint64 value = match.captured(2).toLongLong();
        auto known = std::find_if(m_counts.begin(), m_counts.end(),
                                  [&](const Count& c) { return c.label == label; });
        if (known == m_counts.end())
            m_counts.append({label, value});
        else
            known->value += value;
    }
}

QString CompletionTally::lines() const
{
    if (m_pages <= 1)
        return m_first;
    QStringList all;
    for (const Count& c : m_counts)
        all.append(c.label + QStringLiteral(": ") + QString::number(c.value));
    all += m_others;
    return all.join(QStringLiteral("\r\n"));
}
