#include "keyboard/bass_layout.h"
#include "keyboard/note_naming.h"

#include <QSet>
#include <QTest>

using namespace BassLayout;
using NoteNaming::System;

Q_DECLARE_METATYPE(NoteNaming::System)

class TestNoteNaming : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void names_data()
    {
        QTest::addColumn<System>("naming");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* tag, System n, const char* english, const QString& shown) {
            QTest::newRow(tag) << n << QString::fromUtf8(english) << shown;
        };
        row("en B", System::English, "B", QStringLiteral("B"));
        row("en EbDim", System::English, "EbDim", QStringLiteral("EbDim"));
        row("de B is H", System::German, "B", QStringLiteral("H"));
        row("de Bb is B", System::German, "Bb", QStringLiteral("B"));
        row("de BbM", System::German, "BbM", QStringLiteral("BM"));
        row("de B7", System::German, "B7", QStringLiteral("H7"));
        row("de Eb unchanged", System::German, "Eb", QStringLiteral("Eb"));
        row("de F#Dim", System::German, "F#Dim", QStringLiteral("F#Dim"));
        row("sol C", System::Solfege, "C", QStringLiteral("Do"));
        row("sol Db", System::Solfege, "Db", QStringLiteral("Reb"));
        row("sol G#m", System::Solfege, "G#m", QStringLiteral("Sol#m"));
        row("sol CM", System::Solfege, "CM", QStringLiteral("DoM"));
        row("sol BbDim", System::Solfege, "BbDim", QStringLiteral("Sib\u00b0"));
        row("ru A", System::CyrillicSolfege, "A", QStringLiteral("\u041b\u044f"));
        row("ru CM", System::CyrillicSolfege, "CM", QStringLiteral("\u0414\u043e\u0411"));
        row("ru Cm", System::CyrillicSolfege, "Cm", QStringLiteral("\u0414\u043e\u041c"));
        row("ru Gb7", System::CyrillicSolfege, "Gb7", QStringLiteral("\u0421\u043e\u043b\u044cb7"));
        // Not names, or a name with an octave: the rest stays as it is.
        row("dash", System::German, "-", QStringLiteral("-"));
        row("OK", System::Solfege, "OK", QStringLiteral("OK"));
        row("empty", System::Solfege, "", QString());
        row("octave", System::Solfege, "F#4", QStringLiteral("Fa#4"));
        row("listen sign", System::CyrillicSolfege, "\u266A", QStringLiteral("\u266A"));
    }

    void names()
    {
        QFETCH(System, naming);
        QFETCH(QString, english);
        QFETCH(QString, shown);
        QCOMPARE(NoteNaming::shown(english, naming), shown);
    }

    void everyButtonDistinctInEveryNaming_data()
    {
        QTest::addColumn<System>("naming");
        QTest::newRow("English") << System::English;
        QTest::newRow("German") << System::German;
        QTest::newRow("solfège") << System::Solfege;
        QTest::newRow("Cyrillic solfège") << System::CyrillicSolfege;
    }

    void everyButtonDistinctInEveryNaming()
    {
        // Two buttons read alike exactly when their English names are alike,
        // so a player can always tell the asked name from its neighbours.
        QFETCH(System, naming);
        QHash<QString, QString> englishOf;
        for (int i = 0; i < ButtonCount; ++i) {
            const QString shown = NoteNaming::shown(ButtonNames[i], naming);
            QVERIFY2(!shown.isEmpty(), qPrintable(ButtonNames[i]));
            const auto seen = englishOf.constFind(shown);
            if (seen != englishOf.cend())
                QVERIFY2(*seen == ButtonNames[i],
                         qPrintable(QStringLiteral("%1 and %2 both read %3").arg(*seen, ButtonNames[i], shown)));
            englishOf.insert(shown, ButtonNames[i]);
        }
        // As many names shown as English names.
        const QSet<QString> englishNames(ButtonNames.cbegin(), ButtonNames.cend());
        QCOMPARE(englishOf.size(), englishNames.size());
    }

    void currentNamingIsUsed()
    {
        NoteNaming::setCurrent(System::German);
        QCOMPARE(NoteNaming::shown(QStringLiteral("Bb")), QStringLiteral("B"));
        QCOMPARE(NoteNaming::shown(QStringList{QStringLiteral("B"), QStringLiteral("C")}),
                 (QStringList{QStringLiteral("H"), QStringLiteral("C")}));
        NoteNaming::setCurrent(System::English);
        QCOMPARE(NoteNaming::shown(QStringLiteral("Bb")), QStringLiteral("Bb"));
    }

    void defaultsAndSettings_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<System>("naming");
        QTest::newRow("en") << "en" << System::English;
        QTest::newRow("de") << "de" << System::German;
        QTest::newRow("pl") << "pl" << System::German;
        QTest::newRow("it") << "it" << System::Solfege;
        QTest::newRow("fr") << "fr" << System::Solfege;
        QTest::newRow("es") << "es" << System::Solfege;
        QTest::newRow("pt_BR") << "pt_BR" << System::Solfege;
        QTest::newRow("ru") << "ru" << System::CyrillicSolfege;
        QTest::newRow("zh_CN") << "zh_CN" << System::English;
    }

    void defaultsAndSettings()
    {
        QFETCH(QString, language);
        QFETCH(System, naming);
        QCOMPARE(NoteNaming::defaultFor(language), naming);
        QCOMPARE(NoteNaming::fromSettingsValue(NoteNaming::settingsValue(naming)), naming);
        QVERIFY(!NoteNaming::fromSettingsValue(QStringLiteral("klingon")).has_value());
    }
};

QTEST_GUILESS_MAIN(TestNoteNaming)
#include "test_note_naming.moc"
