#pragma once

// The text an upload sends: every record file of a game-mode folder, whole
// and unchanged, each followed by CR LF "NEXTFILE" CR LF, in ascending order
// of file name, cut into batches that each fit a server's body limit; and
// the player's part of the completion pages that answer them.

#include "records/game_mode.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

inline constexpr char UploadFileSeparator[] = "\r\nNEXTFILE\r\n";

// The form body of one batch stays near this size: a quarter of the 16 MiB a
// server takes, so that a player with thousands of records can send them all.
inline constexpr qint64 UploadBatchBytes = 4 * 1024 * 1024;

// The bytes `text` takes as a form value the way a browser sends it
// (application/x-www-form-urlencoded, UTF-8, every line break as CR LF).
qint64 FormValueSize(QStringView text);

// The records of a game-mode folder, read batch by batch as the upload
// sends them, so that only one batch is held at a time.
class UploadBatches
{
public:
    struct Batch
    {
        QString text;       // its records, each followed by UploadFileSeparator
        QStringList files;  // its records, in upload order
    };

    // Lists the records of dataRoot/gameMode; a missing folder is created
    // and has none. A batch's text takes at most `batchBytes` as a form value,
    // unless a single record takes more.
    UploadBatches(const QString& dataRoot, GameMode gameMode, qint64 batchBytes = UploadBatchBytes);

    const QString& folder() const { return m_folder; }
    bool folderCreated() const { return m_folderCreated; }
    // Every record file of the folder, in upload order.
    const QStringList& files() const { return m_files; }

    // The next batch: the following records in file order, as many as fit
    // (at least one). A file that is no record to send is passed over and
    // listed in tooLarge() or notRegular(). Empty once every file is taken,
    // or when a file could not be read at all (unreadableFile()).
    Batch next();
    bool atEnd() const { return m_next >= m_files.size() && m_carried.files.isEmpty(); }
    // Records put into batches so far.
    int sent() const { return m_sent; }

    // The path of the first file that could not be read, if any.
    const QString& unreadableFile() const { return m_unreadable; }
    // Passed over: larger than the largest record.
    const QStringList& tooLarge() const { return m_tooLarge; }
    // Passed over: a link, pipe or other file that is not a regular file.
    const QStringList& notRegular() const { return m_notRegular; }

private:
    // Reads the next file; false when none is left or it could not be read.
    bool readNext(Batch& record);

    QString m_folder;
    bool m_folderCreated = false;
    QStringList m_files;
    qint64 m_batchBytes = 0;
    qsizetype m_next = 0;
    Batch m_carried;  // a record read that did not fit the batch before
    qint64 m_carriedSize = 0;
    int m_sent = 0;
    QString m_unreadable;
    QStringList m_tooLarge;
    QStringList m_notRegular;
};

struct UploadText
{
    QString folder;               // dataRoot + "/" + gameMode
    bool folderCreated = false;   // it was missing and has been created (empty)
    QStringList files;            // the record files, in upload order
    QString text;                 // the upload text of every record sent, when every file was read
    QStringList notSent;          // files passed over (too large, not a regular file)
    QString unreadableFile;       // the first file that could not be read, if any

    bool ok() const { return unreadableFile.isEmpty(); }
};

// Reads the records of dataRoot/gameMode into one text, every batch
// together. A missing folder is created and has no records. File bytes are
// taken as UTF-8.
UploadText BuildUploadText(const QString& dataRoot, GameMode gameMode);

// The player's part of the completion page: its body HTML with every "<BR>"
// and then every "<br>" turned into CR LF, up to the first "ENDOFSTATS" (all
// of it when there is none).
QString CompletionMessageLines(const QString& bodyHtml);

// The completion pages of an upload's batches added up. The lines of the
// form "Label: number" (a label without a colon) at the head of a page
// ("Records received: 2") are counts: summed over the pages by their label, in the order first met. The
// other lines of every page follow, page after page.
class CompletionTally
{
public:
    // Adds one page's CompletionMessageLines.
    void add(const QString& lines);
    int pages() const { return m_pages; }
    // The sum, lines joined by CR LF; a single page's lines as they came.
    QString lines() const;

private:
    struct Count
    {
        QString label;
        qint64 value = 0;
    };

    int m_pages = 0;
    QString m_first;  // the first page's lines as they came
    QList<Count> m_counts;
    QStringList m_others;
};
