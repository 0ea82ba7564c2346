#include "keyboard/note_naming.h"
#include "support/engine_fixture.h"

#include <QFile>
#include <QTest>

using namespace BassLayout;
using NoteNaming::System;

Q_DECLARE_METATYPE(NoteNaming::System)

// A note naming changes what the player reads, never what a game records:
// the same scripted game writes the same bytes in every naming.
class TestNamingRecords : public QObject
{
    Q_OBJECT

    struct Played {
        QByteArray record;
        QStringList shown; // every text the window would have read, in order
    };

    static void look(GameEngine& e, QStringList& shown)
    {
        shown << e.chordText() << e.logText() << e.pointsText() << e.roundsText() << e.hintCaption();
        for (int k = 0; k < GameEngine::ChoiceCount; ++k)
            shown << e.choiceCaption(k);
    }

    static QByteArray recordBytes(const GameEngine& e)
    {
        QFile file(e.recordPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Training on names that differ between namings (Bb, B, BbM, B7, F#Dim, C),
    // a wrong click, a hint, and a stop in the middle.
    static Played playTraining(System naming)
    {
        NoteNaming::setCurrent(naming);
        EngineFixture f;
        Played played;
        const QList<int> asked = {27, 34, 47, 94, 115, 29};
        f.startAndCountDown(GameMode::Training, asked[0]);
        for (int round = 0; round < asked.size(); ++round) {
            look(f.e(), played.shown);
            if (round == 1) {
                f.e().showHint(); // every caption shown, no click taken until it ends
                for (int second = 0; second < GameEngine::HintSeconds; ++second) {
                    look(f.e(), played.shown);
                    f.e().hintTick();
                }
                f.e().clickButton(30); // wrong
                look(f.e(), played.shown);
                f.e().releasePressedButtons();
            }
            f.clock.advanceSeconds(1.1 + 0.3 * round);
            f.e().clickButton(asked[round]);
            look(f.e(), played.shown);
            if (round + 1 < asked.size())
                f.random.pushButton(asked[round + 1]);
            f.ticks(1);
        }
        f.e().stop();
        look(f.e(), played.shown);
        played.record = recordBytes(f.e());
        NoteNaming::setCurrent(System::English);
        return played;
    }

    // Reverse Training: the right choice is found by the English name, as
    // the engine compares it; a wrong choice once.
    static Played playReverse(System naming)
    {
        NoteNaming::setCurrent(naming);
        EngineFixture f;
        Played played;
        f.startAndCountDown(GameMode::ReverseTraining, 34);
        for (int round = 0; round < 6; ++round) {
            look(f.e(), played.shown);
            int right = -1;
            for (int k = 0; k < GameEngine::ChoiceCount; ++k) {
                if (f.e().choiceName(k) == f.e().AskedName())
                    right = k;
            }
            if (right < 0)
                break;
            f.clock.advanceSeconds(0.9 + 0.2 * round);
            f.e().chooseAnswer(round == 2 ? (right + 1) % GameEngine::ChoiceCount : right);
            look(f.e(), played.shown);
            f.ticks(1);
        }
        f.e().stop();
        played.record = recordBytes(f.e());
        NoteNaming::setCurrent(System::English);
        return played;
    }

private Q_SLOTS:
    void sameRecordInEveryNaming_data()
    {
        QTest::addColumn<System>("naming");
        QTest::addColumn<QString>("shownForB"); // what the player reads for "B"
        QTest::newRow("German") << System::German << QStringLiteral("H");
        QTest::newRow("solfège") << System::Solfege << QStringLiteral("Si");
        QTest::newRow("Cyrillic solfège") << System::CyrillicSolfege << QStringLiteral("\u0421\u0438");
    }

    void sameRecordInEveryNaming()
    {
        QFETCH(System, naming);
        QFETCH(QString, shownForB);

        const Played english = playTraining(System::English);
        const Played named = playTraining(naming);
        QVERIFY(!english.record.isEmpty());
        QCOMPARE(named.record, english.record);
        // The game was shown in the naming: where the English game showed "B"
        // (asked in round two), this one showed "H" (or Si, Си).
        QCOMPARE(named.shown.size(), english.shown.size());
        const qsizetype askedB = english.shown.indexOf(QStringLiteral("B"));
        QVERIFY(askedB >= 0);
        QCOMPARE(named.shown.at(askedB), shownForB);
        QVERIFY(named.shown != english.shown);

        const Played englishReverse = playReverse(System::English);
        const Played namedReverse = playReverse(naming);
        QVERIFY(!englishReverse.record.isEmpty());
        QCOMPARE(namedReverse.record, englishReverse.record);
        QVERIFY(namedReverse.shown != englishReverse.shown);
    }

    void englishTextsUnchanged()
    {
        // The English naming shows the stored names themselves.
        const Played played = playTraining(System::English);
        QVERIFY(played.shown.contains(QStringLiteral("BbM")));
        QVERIFY(played.shown.contains(QStringLiteral("F#Dim")));
    }
};

QTEST_GUILESS_MAIN(TestNamingRecords)
#include "test_naming_records.moc"
