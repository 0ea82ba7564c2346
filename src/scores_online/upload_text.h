#pragma once

// The text an upload sends: every record file of a game-mode folder, whole
// and unchanged, each followed by CR LF "NEXTFILE" CR LF, in ascending order
// of file name.

#include "records/game_mode.h"

#include <QString>
#include <QStringList>

inline constexpr char UploadFileSeparator[] = "\r\nNEXTFILE\r\n";

struct UploadText
{
    QString folder;               // dataRoot + "/" + gameMode
    bool folderCreated = false;   // it was missing and has been created (empty)
    QStringList files;            // the record files, in upload order
    QString text;                 // the upload text, when every file was read
    QString unreadableFile;       // the first file that could not be read, if any

    bool ok() const { return unreadableFile.isEmpty(); }
};

// Reads the records of dataRoot/gameMode. A missing folder is created and
// has no records. File bytes are taken as UTF-8.
UploadText BuildUploadText(const QString& dataRoot, GameMode gameMode);

// The player's part of the completion page: its body HTML with every "<BR>"
// and then every "<br>" turned into CR LF, up to the first "ENDOFSTATS" (all
// of it when there is none).
QString CompletionMessageLines(const QString& bodyHtml);
