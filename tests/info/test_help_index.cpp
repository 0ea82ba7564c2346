#include "info/help_index.h"
#include "scores_online/online_replies.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One line per entry, "number:T|F:title:file", for comparing whole lists.
QStringList describe(const HelpIndex& index)
{
    QStringList result;
    for (const HelpEntry& entry : index.topics())
        result << QStringLiteral("%1:%2:%3:%4")
                      .arg(QString::number(entry.number),
                           entry.selectable ? QStringLiteral("T") : QStringLiteral("F"),
                           entry.title, entry.fileName);
    return result;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

const QByteArray ThreeEntries = "0 --- False --- Getting started --- none\r\n"
                                "1 --- True --- Welcome --- welcome\r\n"
                                "2 --- True --- Modes --- modes\r\n";

} // namespace

class TestHelpIndex : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void indexRules_data();
    void indexRules();
    void skippedLinesNameTheLineAndReason();

    void headingsPassedOver_data();
    void headingsPassedOver();
    void startPositionShowsSecondEntry();

    void topicTextUnchanged_data();
    void topicTextUnchanged();

    void missingIndexNamesTheFile();
    void unusableIndexNamesTheFile_data();
    void unusableIndexNamesTheFile();
    void missingTopicNamesTheFile();
    void unreadableTopicNamesTheFile();

    void candidateFoldersBesideProgramThenInstalled();
    void loadForProgramFindsInstalledFolder();
    void loadForProgramWithoutHelpNamesWhereItLooked();

    void translatedHelpFallsBackTopicByTopic();

    void shippedHelpIsComplete();
    void buildTreeHoldsCopyOfHelp();
    void ownEntryExampleIsWhatTheListShows();
};

void TestHelpIndex::initTestCase()
{
    // Keep the per-user and system data folders out of the folder search.
    QStandardPaths::setTestModeEnabled(true);
}

void TestHelpIndex::indexRules_data()
{
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("skipped");

    QTest::newRow("heading and two topics") << ThreeEntries
        << QStringList{"0:F:Getting started:none", "1:T:Welcome:welcome", "2:T:Modes:modes"} << 0;
    QTest::newRow("lines in any order follow the numbers")
        << QByteArray("2 --- True --- Modes --- modes\n"
                      "0 --- False --- Getting started --- none\n"
                      "1 --- True --- Welcome --- welcome\n")
        << QStringList{"0:F:Getting started:none", "1:T:Welcome:welcome", "2:T:Modes:modes"} << 0;
    QTest::newRow("later duplicate number wins")
        << QByteArray("0 --- True --- First --- first\n"
                      "1 --- True --- Old --- old\n"
                      "1 --- False --- New --- new\n")
        << QStringList{"0:T:First:first", "1:F:New:new"} << 0;
    QTest::newRow("line read up to its first comma")
        << QByteArray("0 --- True --- Points --- points, ratings and more\n")
        << QStringList{"0:T:Points:points"} << 0;
    QTest::newRow("comma inside the title cuts the line short")
        << QByteArray("0 --- True --- Welcome --- welcome\n"
                      "1 --- True --- Points, ratings --- points\n")
        << QStringList{"0:T:Welcome:welcome"} << 1;
    QTest::newRow("further fields ignored")
        << QByteArray("0 --- True --- Welcome --- welcome --- spare --- more\n")
        << QStringList{"0:T:Welcome:welcome"} << 0;
    QTest::newRow("flag words in any case and numbers")
        << QByteArray("0 --- true --- A --- a\n"
                      "1 --- FALSE --- B --- b\n"
                      "2 --- 0 --- C --- c\n"
                      "3 --- 2 --- D --- d\n"
                      "4 --- -1 --- E --- e\n")
        << QStringList{"0:T:A:a", "1:F:B:b", "2:F:C:c", "3:T:D:d", "4:T:E:e"} << 0;
    QTest::newRow("blank lines and CR LF passed over")
        << QByteArray("\r\n0 --- True --- A --- a\r\n   \r\n\r\n1 --- True --- B --- b\r\n\r\n")
        << QStringList{"0:T:A:a", "1:T:B:b"} << 0;
    QTest::newRow("no line end after the last line")
        << QByteArray("0 --- True --- A --- a\n1 --- True --- B --- b")
        << QStringList{"0:T:A:a", "1:T:B:b"} << 0;
    QTest::newRow("LF and lone CR line ends")
        << QByteArray("0 --- True --- A --- a\n1 --- True --- B --- b\r2 --- True --- C --- c")
        << QStringList{"0:T:A:a", "1:T:B:b", "2:T:C:c"} << 0;
    QTest::newRow("gaps in the numbers close up")
        << QByteArray("9 --- True --- Last --- last\n"
                      "0 --- True --- First --- first\n"
                      "5 --- True --- Middle --- middle\n")
        << QStringList{"0:T:First:first", "5:T:Middle:middle", "9:T:Last:last"} << 0;
    QTest::newRow("numbers 0 and 999 are the bounds")
        << QByteArray("999 --- True --- Last --- last\n"
                      "1000 --- True --- Over --- over\n"
                      "-1 --- True --- Under --- under\n"
                      "0 --- True --- First --- first\n")
        << QStringList{"0:T:First:first", "999:T:Last:last"} << 2;
    QTest::newRow("malformed lines passed over")
        << QByteArray("0 --- True --- Good --- good\n"
                      "1 --- True --- Three fields\n"
                      "two --- True --- Word number --- w\n"
                      "1.5 --- True --- Fraction --- f\n"
                      "3 --- maybe --- Odd flag --- o\n"
                      "4 --- True ---  --- empty-title\n"
                      "5 --- True --- No file --- \n"
                      "6 --- True --- Dashes without spaces ---nospace\n"
                      ",leading comma\n"
                      "7 --- True --- Also good --- also\n")
        << QStringList{"0:T:Good:good", "7:T:Also good:also"} << 8;
    QTest::newRow("malformed later line does not erase an entry")
        << QByteArray("1 --- True --- Kept --- kept\n"
                      "1 --- True ---  --- gone\n")
        << QStringList{"1:T:Kept:kept"} << 1;
    QTest::newRow("heading may name no file")
        << QByteArray("0 --- False --- Heading --- \n1 --- True --- Topic --- topic\n")
        << QStringList{"0:F:Heading:", "1:T:Topic:topic"} << 0;
    QTest::newRow("spaces around the file name dropped, title kept as written")
        << QByteArray("0 --- True --- Title with  two spaces  ---   welcome  \n")
        << QStringList{"0:T:Title with  two spaces :welcome"} << 0;
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF" "0 --- True --- Bass r\xC3\xA4tsel --- bass\n")
        << QStringList{QString::fromUtf8("0:T:Bass r\xC3\xA4tsel:bass")} << 0;
    QTest::newRow("Windows code page") << QByteArray("0 --- True --- Caf\xE9 --- cafe\n")
        << QStringList{QString::fromUtf8("0:T:Caf\xC3\xA9:cafe")} << 0;
    QTest::newRow("empty index") << QByteArray() << QStringList{} << 0;
}

void TestHelpIndex::indexRules()
{
    QFETCH(QByteArray, index);
    QFETCH(QStringList, expected);
    QFETCH(int, skipped);

    const HelpIndex help = HelpIndex::parse(index, QStringLiteral("/nowhere"));
    QCOMPARE(describe(help), expected);
    QCOMPARE(help.count(), expected.size());
    QCOMPARE(help.skippedLines().size(), skipped);
    QCOMPARE(help.errorText().isEmpty(), !expected.isEmpty());
}

void TestHelpIndex::skippedLinesNameTheLineAndReason()
{
    const HelpIndex help = HelpIndex::parse("0 --- True --- A --- a\n"
                                            "\n"
                                            "1 --- True --- Points, ratings --- points\n"
                                            "1000 --- True --- B --- b\n"
                                            "2 --- yes --- C --- c\n",
                                            QStringLiteral("/nowhere"));
    QCOMPARE(help.skippedLines(),
             (QStringList{"Index.txt line 3 skipped: fewer than four fields before its first comma",
                          "Index.txt line 4 skipped: the number is not a whole number from 0 to 999",
                          "Index.txt line 5 skipped: the second field is not True or False"}));
}

void TestHelpIndex::headingsPassedOver_data()
{
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("shown");

    const QByteArray twoHeadings = "0 --- True --- Welcome --- welcome\n"
                                   "1 --- False --- Modes --- none\n"
                                   "2 --- False --- Training --- none\n"
                                   "3 --- True --- How to play --- play\n";
    const QByteArray lastIsHeading = "0 --- False --- Start --- none\n"
                                     "1 --- True --- Welcome --- welcome\n"
                                     "2 --- False --- More --- none\n"
                                     "3 --- False --- Even more --- none\n";

    QTest::newRow("topic shows itself") << ThreeEntries << 2 << 2;
    QTest::newRow("heading at 0 moves on to 1") << ThreeEntries << 0 << 1;
    QTest::newRow("two headings in a row end on the topic") << twoHeadings << 1 << 3;
    QTest::newRow("second heading of a run") << twoHeadings << 2 << 3;
    QTest::newRow("headings at the end go back to the topic before") << lastIsHeading << 3 << 1;
    QTest::newRow("first of trailing headings") << lastIsHeading << 2 << 1;
    QTest::newRow("position past the list") << ThreeEntries << 3 << -1;
    QTest::newRow("no selection") << ThreeEntries << -1 << -1;
}

void TestHelpIndex::headingsPassedOver()
{
    QFETCH(QByteArray, index);
    QFETCH(int, chosen);
    QFETCH(int, shown);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath("Index.txt"), index);
    writeFile(dir.filePath("welcome.txt"), "Welcome text");
    writeFile(dir.filePath("modes.txt"), "Modes text");
    writeFile(dir.filePath("play.txt"), "Play text");

    const HelpIndex help = HelpIndex::load(dir.path());
    QVERIFY2(help.errorText().isEmpty(), qPrintable(help.errorText()));
    QCOMPARE(help.shownPosition(chosen), shown);
    if (shown >= 0) {
        const QString file = help.topics().at(shown).fileName + ".txt";
        QCOMPARE(help.topicPath(chosen), dir.filePath(file));
        QCOMPARE(help.topicText(chosen), QString::fromLatin1(readFile(dir.filePath(file))));
    } else {
        QVERIFY(help.topicPath(chosen).isEmpty());
        QCOMPARE(help.topicText(chosen), QStringLiteral("No help topic at list position %1.").arg(chosen));
    }
}

void TestHelpIndex::startPositionShowsSecondEntry()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath("Index.txt"), ThreeEntries);
    writeFile(dir.filePath("welcome.txt"), "Welcome to the bass side.\r\n");
    writeFile(dir.filePath("modes.txt"), "Three modes.\r\n");

    const HelpIndex three = HelpIndex::load(dir.path());
    QCOMPARE(three.startPosition(), 1);
    QCOMPARE(three.topicText(three.startPosition()), QStringLiteral("Welcome to the bass side.\r\n"));

    // With a single entry there is no second one: the first is shown.
    writeFile(dir.filePath("Index.txt"), "0 --- True --- Modes --- modes\n");
    const HelpIndex one = HelpIndex::load(dir.path());
    QCOMPARE(one.startPosition(), 0);
    QCOMPARE(one.topicText(one.startPosition()), QStringLiteral("Three modes.\r\n"));
}

void TestHelpIndex::topicTextUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("CR LF lines, tabs, trailing spaces")
        << QByteArray("HEADING\r\n\r\n\tindented  \r\nlast line without end")
        << QStringLiteral("HEADING\r\n\r\n\tindented  \r\nlast line without end");
    QTest::newRow("LF lines and trailing blank lines")
        << QByteArray("one\ntwo\n\n\n") << QStringLiteral("one\ntwo\n\n\n");
    QTest::newRow("commas and separators are text here")
        << QByteArray("1 --- True --- not an index, just text\r\n")
        << QStringLiteral("1 --- True --- not an index, just text\r\n");
    QTest::newRow("UTF-8") << QByteArray("C \xE2\x80\x93 E\xE2\x99\xAD \xE2\x80\x93 Br\xC3\xBC" "cke\n")
                           << QString::fromUtf8("C \xE2\x80\x93 E\xE2\x99\xAD \xE2\x80\x93 Br\xC3\xBC" "cke\n");
    QTest::newRow("Windows code page") << QByteArray("Caf\xE9 \x96 r\xE9sum\xE9\r\n")
                                       << QString::fromUtf8("Caf\xC3\xA9 \xE2\x80\x93 r\xC3\xA9sum\xC3\xA9\r\n");
    QTest::newRow("empty file") << QByteArray() << QString();
}

void TestHelpIndex::topicTextUnchanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath("Index.txt"), "0 --- False --- Heading --- none\r\n1 --- True --- Topic --- topic\r\n");
    writeFile(dir.filePath("topic.txt"), bytes);

    const HelpIndex help = HelpIndex::load(dir.path());
    QCOMPARE(help.topicText(1), text);
    QCOMPARE(help.topicText(0), text); // the heading shows the topic after it
}

void TestHelpIndex::missingIndexNamesTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath("welcome.txt"), "Welcome");

    const HelpIndex help = HelpIndex::load(dir.path());
    const QString line = "Help file missing: " + QDir::toNativeSeparators(dir.filePath("Index.txt"));
    QCOMPARE(help.errorText(), line);
    QCOMPARE(help.count(), 0);
    QCOMPARE(help.startPosition(), 0);
    QCOMPARE(help.topicText(help.startPosition()), line);
    QCOMPARE(help.topicText(1), line);
}

void TestHelpIndex::unusableIndexNamesTheFile_data()
{
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<bool>("indexIsFolder");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("index is a folder") << QByteArray() << true << "Help file cannot be read: ";
    QTest::newRow("no valid line") << QByteArray("garbage\n1, 2, 3\n") << false << "Help index lists no topics: ";
    QTest::newRow("empty index") << QByteArray() << false << "Help index lists no topics: ";
    QTest::newRow("only headings") << QByteArray("0 --- False --- A --- a\n1 --- False --- B --- b\n") << false
                                   << "Help index lists only headings: ";
}

void TestHelpIndex::unusableIndexNamesTheFile()
{
    QFETCH(QByteArray, index);
    QFETCH(bool, indexIsFolder);
    QFETCH(QString, prefix);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (indexIsFolder)
        QVERIFY(QDir(dir.path()).mkdir("Index.txt"));
    else
        writeFile(dir.filePath("Index.txt"), index);

    const HelpIndex help = HelpIndex::load(dir.path());
    const QString line = prefix + QDir::toNativeSeparators(dir.filePath("Index.txt"));
    QCOMPARE(help.errorText(), line);
    QCOMPARE(help.topicText(help.startPosition()), line);
    QCOMPARE(help.topicText(0), line);
}

void TestHelpIndex::missingTopicNamesTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath("Index.txt"), ThreeEntries);
    writeFile(dir.filePath("welcome.txt"), "Welcome");

    const HelpIndex help = HelpIndex::load(dir.path());
    QVERIFY(help.errorText().isEmpty());
    QCOMPARE(help.topicText(2), "Help file missing: " + QDir::toNativeSeparators(dir.filePath("modes.txt")));
    // The other topics are unaffected, and the file is read afresh each time.
    QCOMPARE(help.topicText(1), QStringLiteral("Welcome"));
    writeFile(dir.filePath("modes.txt"), "Modes now here");
    QCOMPARE(help.topicText(2), QStringLiteral("Modes now here"));
}

void TestHelpIndex::unreadableTopicNamesTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath("Index.txt"), ThreeEntries);
    writeFile(dir.filePath("welcome.txt"), "Welcome");
    QVERIFY(QDir(dir.path()).mkdir("modes.txt"));

    const HelpIndex help = HelpIndex::load(dir.path());
    QCOMPARE(help.topicText(2), "Help file cannot be read: " + QDir::toNativeSeparators(dir.filePath("modes.txt")));
}

void TestHelpIndex::candidateFoldersBesideProgramThenInstalled()
{
    const QStringList folders = HelpIndex::candidateFolders(QStringLiteral("/opt/quintara/bin"));
    QVERIFY(folders.size() >= 3);
    QCOMPARE(folders.at(0), QStringLiteral("/opt/quintara/bin/help"));
    QCOMPARE(folders.at(1), QStringLiteral("/opt/quintara/share/quintara/help"));
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY2(folders.contains(QDir::cleanPath(userData + "/quintara/help")), qPrintable(folders.join(", ")));
    QStringList distinct = folders;
    QCOMPARE(distinct.removeDuplicates(), 0);
}

void TestHelpIndex::loadForProgramFindsInstalledFolder()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QString programDir = prefix.filePath("bin");
    QVERIFY(QDir().mkpath(programDir));
    const QString installed = prefix.filePath("share/quintara/help");
    writeFile(installed + "/Index.txt", ThreeEntries);
    writeFile(installed + "/welcome.txt", "Installed welcome");
    // A help folder beside the program without an index does not count.
    QVERIFY(QDir().mkpath(programDir + "/help"));

    QCOMPARE(HelpIndex::findFolder(HelpIndex::candidateFolders(programDir)), QDir::cleanPath(installed));
    const HelpIndex fromInstall = HelpIndex::loadForProgram(programDir);
    QCOMPARE(fromInstall.folder(), QDir::cleanPath(installed));
    QCOMPARE(fromInstall.topicText(fromInstall.startPosition()), QStringLiteral("Installed welcome"));

    // A complete folder beside the program (the build tree) comes first.
    writeFile(programDir + "/help/Index.txt", ThreeEntries);
    writeFile(programDir + "/help/welcome.txt", "Build tree welcome");
    const HelpIndex besideProgram = HelpIndex::loadForProgram(programDir);
    QCOMPARE(besideProgram.folder(), QDir::cleanPath(programDir + "/help"));
    QCOMPARE(besideProgram.topicText(1), QStringLiteral("Build tree welcome"));
}

void TestHelpIndex::loadForProgramWithoutHelpNamesWhereItLooked()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QString programDir = prefix.filePath("bin");
    QVERIFY(QDir().mkpath(programDir));

    const HelpIndex help = HelpIndex::loadForProgram(programDir);
    QCOMPARE(help.count(), 0);
    const QStringList lines = help.topicText(help.startPosition()).split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("Help file missing: Index.txt"));
    QCOMPARE(lines.value(1), QStringLiteral("Looked for it in:"));
    QCOMPARE(lines.mid(2), HelpIndex::candidateFolders(programDir));
}

void TestHelpIndex::shippedHelpIsComplete()
{
    const QString folder = QStringLiteral(QUINTARA_SOURCE_ROOT "/help");
    const HelpIndex help = HelpIndex::load(folder);
    QVERIFY2(help.errorText().isEmpty(), qPrintable(help.errorText()));
    QVERIFY2(help.skippedLines().isEmpty(), qPrintable(help.skippedLines().join('\n')));

    // Numbered 0, 1, 2, ... without gaps, so list positions equal numbers.
    for (int position = 0; position < help.count(); ++position)
        QCOMPARE(help.topics().at(position).number, position);

    // At start-up position 1 is chosen: it must be a topic of its own.
    QCOMPARE(help.startPosition(), 1);
    QVERIFY(help.isSelectable(1));
    QVERIFY(help.isSelectable(help.count() - 1)); // the list does not end on a heading

    QStringList listed;
    for (int position = 0; position < help.count(); ++position) {
        const HelpEntry& entry = help.topics().at(position);
        if (!entry.selectable)
            continue;
        listed << entry.fileName + ".txt";
        const QString path = QDir(folder).filePath(entry.fileName + ".txt");
        QVERIFY2(QFileInfo(path).isFile(), qPrintable("not found: " + path));
        const QString text = help.topicText(position);
        QVERIFY2(text.size() > 200, qPrintable("topic too short: " + path));
        QCOMPARE(text, QString::fromUtf8(readFile(path)));
    }
    // Every topic file in the folder is reachable from the list.
    const QStringList files = QDir(folder).entryList({"*.txt"}, QDir::Files);
    for (const QString& file : files) {
        if (file != QLatin1String("Index.txt"))
            QVERIFY2(listed.contains(file), qPrintable("not listed in Index.txt: " + file));
    }
}

void TestHelpIndex::buildTreeHoldsCopyOfHelp()
{
    const QDir source(QStringLiteral(QUINTARA_SOURCE_ROOT "/help"));
    const QDir copy(QStringLiteral(QUINTARA_BUILD_HELP_DIR));
    const QStringList files = source.entryList(QDir::Files);
    QVERIFY(files.contains("Index.txt"));
    for (const QString& file : files) {
        QVERIFY2(QFileInfo(copy.filePath(file)).isFile(), qPrintable("not copied: " + copy.filePath(file)));
        QVERIFY2(readFile(copy.filePath(file)) == readFile(source.filePath(file)),
                 qPrintable("build copy differs: " + copy.filePath(file)));
    }
}

void TestHelpIndex::ownEntryExampleIsWhatTheListShows()
{
    // The example in the online scores topic is an item of the "Your scores"
    // list made from a line as the score server sends it for a player's own
    // entries: rank, score, "score - date", date.
    const QString reply = QStringLiteral(
        "LOADED\n12 --- 4880 --- 4880 - 07-03-2009 14:05:09 --- 07-03-2009 14:05:09\n");
    const QList<OwnEntry> own = ParseMyScores(reply);
    QCOMPARE(own.size(), 1);

    const QString path = QStringLiteral(QUINTARA_SOURCE_ROOT "/help/online_scores.txt");
    QStringList examples;
    for (const QString& line : QString::fromUtf8(readFile(path)).split(u'\n')) {
        if (OwnEntryRank(line.trimmed()))
            examples << line.trimmed();
    }
    QCOMPARE(examples, QStringList{own[0].text});
}

void TestHelpIndex::translatedHelpFallsBackTopicByTopic()
{
    // help/de holds the index with German titles and one of the two topics:
    // the other is read from the English folder; a language without a folder
    // (or an index) reads English throughout.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path());
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("Index.txt"), ThreeEntries);
    write(QStringLiteral("welcome.txt"), "Welcome!");
    write(QStringLiteral("modes.txt"), "Modes.");
    write(QStringLiteral("de/Index.txt"), "0 --- False --- Erste Schritte --- none\r\n"
                                          "1 --- True --- Willkommen --- welcome\r\n"
                                          "2 --- True --- Spielarten --- modes\r\n");
    write(QStringLiteral("de/welcome.txt"), "Willkommen!");
    write(QStringLiteral("pl/welcome.txt"), "Witaj!"); // no index: not a translation yet

    const HelpIndex german = HelpIndex::loadInLanguage(dir.path(), QStringLiteral("de"));
    QCOMPARE(german.titles(), (QStringList{QStringLiteral("Erste Schritte"), QStringLiteral("Willkommen"),
                                           QStringLiteral("Spielarten")}));
    QCOMPARE(german.topicText(1), QStringLiteral("Willkommen!"));
    QCOMPARE(german.topicText(2), QStringLiteral("Modes."));

    for (const QString& language : {QStringLiteral("pl"), QStringLiteral("fr"), QStringLiteral("en"), QString()}) {
        const HelpIndex english = HelpIndex::loadInLanguage(dir.path(), language);
        QCOMPARE(english.titles().value(1), QStringLiteral("Welcome"));
        QCOMPARE(english.topicText(1), QStringLiteral("Welcome!"));
    }
}

QTEST_GUILESS_MAIN(TestHelpIndex)
#include "test_help_index.moc"
