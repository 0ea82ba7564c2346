#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The help topics shipped with the program: a folder that holds Index.txt,
// which names the topics, and one ".txt" file per topic.
//
// Index.txt has one entry per line, in any order:
//
//     number --- selectable --- title --- file base name
//
// - number: 0..999; the topic list follows the numbers, not the line order;
// - selectable: True or False (any case), or a number (0 = False, else True);
//   an entry that is not selectable is a heading: choosing it shows the next
//   topic after it;
// - title: the text shown in the topic list;
// - file base name: the topic's file in the same folder, without ".txt".
//
// Fields are separated by " --- " (space, three hyphens, space); further
// fields are ignored. A line is read only up to its first comma, so no field
// can hold a comma. When a number occurs on two lines, the later line wins.
// Blank lines are passed over; lines that do not fit the pattern are passed
// over and listed in skippedLines(). Numbers that leave gaps close up: the
// list holds the entries in ascending number order.
//
// Texts are UTF-8; a file that is not valid UTF-8 is read as Windows-1252
// (the code page of older help files). Topic texts are shown as stored,
// line ends included.
//
// Nothing here fails silently: when the index or a topic file is missing or
// cannot be read, topicText() returns a line that names the file.

struct HelpEntry {
    int number = 0;
    bool selectable = false;
    QString title;
    QString fileName; // base name of the topic file, without folder and ".txt"
};

class HelpIndex {
public:
    static constexpr int MaxEntries = 1000;        // numbers 0..999
    static constexpr int StartPosition = 1;        // list position chosen at start-up
    static constexpr const char* IndexFileName = "Index.txt";
    static constexpr const char* TopicSuffix = ".txt";
    static constexpr const char* FieldSeparator = " --- ";

    HelpIndex() = default;

    // Reads folder/Index.txt. Always returns an index; when the file is missing
    // or gives no entry, errorText() says so and names the file.
    static HelpIndex load(const QString& folder);
    // Builds the index from the bytes of an Index.txt; topic files are then
    // looked up in folder.
    static HelpIndex parse(const QByteArray& indexBytes, const QString& folder);

    // Where the help folder of a program in programDir may be, in the order
    // they are tried: beside the program (programDir/help: the build tree or a
    // portable copy), the data folder of the installation the program belongs
    // to (programDir/../share/quintara/help), then the per-user and system data
    // folders (AppDataLocation/help and GenericDataLocation/quintara/help).
    static QStringList candidateFolders(const QString& programDir);
    // The first of the folders that holds an Index.txt; empty when none does.
    static QString findFolder(const QStringList& candidates);
    // Finds the help folder of a program in programDir and loads it; when no
    // folder is found, errorText() names the index file and where it was sought.
    // With a language ("de", "pt_BR"), the index and topics of the
    // subfolder of that name are read when it holds an Index.txt; a topic
    // file it lacks is read from the English folder.
    static HelpIndex loadForProgram(const QString& programDir, const QString& language = QString());
    static HelpIndex loadInLanguage(const QString& folder, const QString& language);

    // The folder the topics are read from (a language's subfolder).
    QString folder() const { return m_folder; }
    // Full path of the index file.
    QString indexPath() const;

    // The entries in list order: list position i is topics()[i].
    const QList<HelpEntry>& topics() const { return m_topics; }
    QStringList titles() const;
    int count() const { return static_cast<int>(m_topics.size()); }
    bool isSelectable(int position) const;

    // Empty when the index was read and lists at least one topic; otherwise
    // the line to show in the text pane (it names the file concerned).
    QString errorText() const { return m_error; }
    // One line per index line that was passed over, e.g.
    // "Index.txt line 4 skipped: fewer than four fields".
    QStringList skippedLines() const { return m_skipped; }

    // The list position to select at start-up: StartPosition when the list is
    // long enough, else 0.
    int startPosition() const;
    // The list position whose text is shown when position is chosen: position
    // itself for a topic; for a heading, the first topic after it (a run of
    // headings is passed over). When only headings follow, the nearest topic
    // before it. -1 when position is outside the list or nothing is selectable.
    int shownPosition(int position) const;
    // Full path of the topic file shown for position; empty when none.
    QString topicPath(int position) const;
    // The text to put in the text pane when position is chosen: the topic
    // file's text unchanged, or a line naming the missing or unreadable file.
    QString topicText(int position) const;

private:
    QString m_folder;
    QString m_fallbackFolder; // the English topics, when m_folder holds a translation
    QList<HelpEntry> m_topics;
    QString m_error;
    QStringList m_skipped;
};
