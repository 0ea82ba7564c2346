#pragma once

// Reading the upload text the game sends: every record file's bytes followed
// by CR LF, "NEXTFILE", CR LF. Each record is checked by the same reader as
// the local high-score scan.

#include "records/record_reader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct UploadedRecord
{
    enum class Outcome { Accepted, NoScore, Rejected };

    Outcome outcome = Outcome::Rejected;
    QString reason;       // for Rejected
    const char* rejectKind = nullptr;  // for Rejected: what kind of check refused it, for counting
    QString gameMode;     // from the GAMEMODE entry
    ScoreEntry entry;     // for Accepted and NoScore; fileName is the stored record name
    std::optional<qint64> dateSeconds;  // the TIMESTAMP as seconds, when it is a real date
    QByteArray contentKey;  // SHA-256 (hex) of the record's lines: the duplicate key
};

// The records of an upload text, split at lines that are exactly "NEXTFILE".
// The line break before each "NEXTFILE" belongs to the separator. Text after
// the last separator counts as one more record unless it is only line breaks.
QList<QByteArrayView> SplitUpload(QByteArrayView text);

// The duplicate key of a record: the SHA-256 of its lines joined by LF, line
// endings and trailing empty lines left out, so the same record sent with
// other line breaks is still the same record.
QByteArray RecordContentKey(QByteArrayView content);

// Checks one uploaded record. The record carries no file name, so its second
// line must only be a well-formed record name ("ddMMyyyyHHmmss.ats"); the
// game mode is its GAMEMODE entry, and a mode the server does not rank
// (GameMode::isRankedOnline) is refused with GameMode::notRankedReason(). A
// record with a score must then pass the server's field rules and be a game
// the game could have written (CheckPlausibility, as of `now`, seconds since
// 1970 UTC). `contentKey` is RecordContentKey(content) when the caller has it
// already.
UploadedRecord ReadUploadedRecord(QByteArrayView content, const QByteArray& contentKey = QByteArray(),
                                  qint64 now = QDateTime::currentSecsSinceEpoch());

// Reason texts of the server's own checks.
namespace UploadReason {
QString recordNameNotValid(const QString& storedName);  // "Record name not valid: " + name
inline constexpr char GameModeMissing[] = "Game mode missing";
// Kinds of refusal besides the plausibility checks' own (PlausibilityKindName).
inline constexpr char FormatKind[] = "format";      // the record reader's checks
inline constexpr char FieldKind[] = "field";        // the server's field rules and the record name
inline constexpr char GameModeKind[] = "game_mode";
QString unknownGameMode(const QString& mode);           // "Unknown game mode: " + mode
}
