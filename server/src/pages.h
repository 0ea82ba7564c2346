#pragma once

// The HTML pages of the server.

#include "score_tables.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

// Text made safe to stand in HTML text and attribute values.
QString HtmlEscape(const QString& text);

// The upload page the game loads into its hidden browser: title
// "Quintara Upload Loaded", a form with "uploaddata" and "submitbutton".
// The form's data-max-upload-bytes attribute says the largest request body
// the server takes (the form as sent, url-encoded).
std::string UploadPage(std::uint64_t maxUploadBytes);

// What one upload came to.
struct UploadSummary
{
    int received = 0;
    int stored = 0;      // new scores
    int known = 0;       // already stored before
    int noScore = 0;     // sound records without a score: not listed
    int rejected = 0;
    QList<QString> rejections;  // "Record 3: Double line!", in upload order
};

// The lines the game shows after "Your scores were uploaded successfully!".
QList<QString> SummaryLines(const UploadSummary& summary);

// The page after an upload: title "Quintara Upload Completed"; its body starts
// with the summary lines joined by "<br>", then "ENDOFSTATS".
std::string UploadCompletedPage(const UploadSummary& summary);

// A page for an upload that was not taken (not stored at all).
std::string UploadFailedPage(const QString& title, const QString& message);

// The home page: the top of each online table.
static constexpr int HomePageRows = 100;
std::string HomePage(const QList<std::shared_ptr<const TableSnapshot>>& tables);
