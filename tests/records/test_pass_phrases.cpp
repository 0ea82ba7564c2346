#include "records/line_scrambler.h"
#include "records/pass_phrases.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestPassPhrases : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookupWorksBeforeInit();
    void passPhraseShape_data();
    void passPhraseShape();
    void keyIds();
    void getPassPhraseFindsEach();
    void getPassPhraseRejects_data();
    void getPassPhraseRejects();
    void passPhraseNumber_data();
    void passPhraseNumber();
    void evenGridGivesHalfWeightAtTheEnds();
};

void TestPassPhrases::lookupWorksBeforeInit()
{
    // Runs first: nothing has called InitKeyIds yet in this process.
    QCOMPARE(GetPassPhrase(ScrambleLine(QLatin1String(KeyIdText), PassPhrase(4))), PassPhrase(4));
    InitKeyIds();
    InitKeyIds();
    QCOMPARE(KeyIds().size(), PassPhraseCount);
}

void TestPassPhrases::passPhraseShape_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("digits");

    QTest::newRow("0") << 0 << "00";
    QTest::newRow("7") << 7 << "07";
    QTest::newRow("10") << 10 << "10";
}

void TestPassPhrases::passPhraseShape()
{
    QFETCH(int, n);
    QFETCH(QString, digits);

    QCOMPARE(qstrlen(PassPhrasePrefix), 5u);
    QCOMPARE(qstrlen(PassPhraseSuffix), 9u);
    QCOMPARE(qstrlen(KeyIdText), 1u);

    const QString phrase = PassPhrase(n);
    QCOMPARE(phrase.size(), 16);
    QCOMPARE(phrase, QLatin1String(PassPhrasePrefix) + digits + QLatin1String(PassPhraseSuffix));
}

void TestPassPhrases::keyIds()
{
    const QStringList& ids = KeyIds();
    QCOMPARE(ids.size(), 11);
    static const QRegularExpression fourDigits("^[0-9a-f]{4}$");
    for (int n = 0; n < ids.size(); ++n) {
        QVERIFY2(fourDigits.match(ids.at(n)).hasMatch(), qPrintable(ids.at(n)));
        QCOMPARE(ids.at(n), ScrambleLine(QLatin1String(KeyIdText), PassPhrase(n)));
        QCOMPARE(UnscrambleLine(ids.at(n), PassPhrase(n)), QLatin1String(KeyIdText));
    }
    // A reader can only tell the pass phrases apart if no two key-ids agree.
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 11);
}

void TestPassPhrases::getPassPhraseFindsEach()
{
    for (int n = 0; n <= 10; ++n)
        QCOMPARE(GetPassPhrase(KeyIds().at(n)), PassPhrase(n));
}

void TestPassPhrases::getPassPhraseRejects_data()
{
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("empty") << QString();
    QTest::newRow("plain key-id text") << QString::fromLatin1(KeyIdText);
    for (const QString& id : KeyIds()) {
        if (id.toUpper() != id) {  // one with a letter: case counts
            QTest::newRow("upper-case key-id") << id.toUpper();
            break;
        }
    }
    QTest::newRow("key-id with trailing space") << KeyIds().at(0) + " ";
    QTest::newRow("key-id with CR") << KeyIds().at(0) + "\r";
    QTest::newRow("two key-ids") << KeyIds().at(1) + KeyIds().at(2);
    QTest::newRow("three digits of a key-id") << KeyIds().at(5).left(3);
    QTest::newRow("other text scrambled") << ScrambleLine("Q", PassPhrase(0));
}

void TestPassPhrases::getPassPhraseRejects()
{
    QFETCH(QString, firstLine);
    QCOMPARE(GetPassPhrase(firstLine), QStringLiteral("0"));
}

void TestPassPhrases::passPhraseNumber_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("n");

    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("0.0499") << 0.0499f << 0;
    QTest::newRow("0.05 gives 0.5, tie to even 0") << 0.05f << 0;
    QTest::newRow("0.0501") << 0.0501f << 1;
    QTest::newRow("0.1") << 0.1f << 1;
    QTest::newRow("0.15 gives 1.5, tie to even 2") << 0.15f << 2;
    QTest::newRow("0.25 gives 2.5, tie to even 2") << 0.25f << 2;
    QTest::newRow("0.35 gives 3.5, tie to even 4") << 0.35f << 4;
    QTest::newRow("0.5") << 0.5f << 5;
    QTest::newRow("0.9499") << 0.9499f << 9;
    QTest::newRow("0.95 gives 9.5, tie to even 10") << 0.95f << 10;
    QTest::newRow("largest float below 1") << 0.99999994f << 10;
}

void TestPassPhrases::passPhraseNumber()
{
    QFETCH(float, r);
    QFETCH(int, n);
    QCOMPARE(PassPhraseNumber(r), n);
}

void TestPassPhrases::evenGridGivesHalfWeightAtTheEnds()
{
    // A scripted source: 2000 evenly spaced values, none on a tie.
    int counts[11] = {};
    for (int i = 0; i < 2000; ++i) {
        const int n = PassPhraseNumber((float(i) + 0.5f) / 2000.0f);
        QVERIFY(n >= 0 && n <= 10);
        ++counts[n];
    }
    QCOMPARE(counts[0], 100);
    QCOMPARE(counts[10], 100);
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(counts[n], 200);
}

QTEST_APPLESS_MAIN(TestPassPhrases)
#include "test_pass_phrases.moc"
