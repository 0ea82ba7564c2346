#include "records/line_scrambler.h"

#include <QRegularExpression>
#include <QTest>

namespace {
const QString PhraseA = QStringLiteral("Qntra00StradBass");
const QString PhraseB = QStringLiteral("Qntra07StradBass");
} // namespace

class TestLineScrambler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void knownLines_data();
    void knownLines();
    void keyStreamRestartsEveryLine();
    void passPhraseMatters();
    void malformedInputDoesNotCrash_data();
    void malformedInputDoesNotCrash();
};

void TestLineScrambler::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("utf8Bytes");

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("1 byte") << "K" << 1;
    QTest::newRow("16 bytes, key stream used once") << "0123456789abcdef" << 16;
    QTest::newRow("17 bytes, key stream wraps") << "0123456789abcdefg" << 17;
    QTest::newRow("33 bytes, key stream wraps twice") << QString(33, QChar('x')) << 33;
    QTest::newRow("40 bytes") << QString("0123456789").repeated(4) << 40;
    QTest::newRow("Zoë") << QString::fromUtf8("Zoë") << 4;
    QTest::newRow("Łukasz") << QString::fromUtf8("Łukasz") << 7;
    QTest::newRow("李雷") << QString::fromUtf8("李雷") << 6;
    QTest::newRow("name with separator") << "USERNAME --- Ann --- Lee" << 24;
    QTest::newRow("ADDSCORE entry")
        << "ADDSCORE --- 07-03-2009 14:05:09 --- Cm7 --- 119 --- 2500" << 57;
    QTest::newRow("NUL and control bytes") << QString("a") + QChar(0) + "\t\x7f" << 4;
    QTest::newRow("emoji outside the BMP") << QString::fromUtf8("\xF0\x9F\x8E\xB5") << 4;
}

void TestLineScrambler::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, utf8Bytes);
    QCOMPARE(text.toUtf8().size(), utf8Bytes);

    for (const QString& phrase : {PhraseA, PhraseB}) {
        const QString scrambled = ScrambleLine(text, phrase);
        QCOMPARE(scrambled.size(), 4 * utf8Bytes);
        static const QRegularExpression lowerHex("^[0-9a-f]*$");
        QVERIFY2(lowerHex.match(scrambled).hasMatch(), qPrintable(scrambled));
        QCOMPARE(ScrambleLine(text, phrase), scrambled);  // deterministic
        QCOMPARE(UnscrambleLine(scrambled, phrase), text);
    }
}

void TestLineScrambler::knownLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("scrambled");

    // Worked out by hand from the algorithm with an independent MD5.
    QTest::newRow("K, phrase 0") << "K" << PhraseA << "5607";
    QTest::newRow("K, phrase 7") << "K" << PhraseB << "5053";
    QTest::newRow("Zoë, phrase 0") << QString::fromUtf8("Zoë") << PhraseA << "570401075a515000";
    QTest::newRow("file name, phrase 0")
        << "07032009140509.ats" << PhraseA
        << "515504560a520251555655005705510902005552040652505107015a5304530655510052";
    QTest::newRow("file name, phrase 7")
        << "07032009140509.ats" << PhraseB
        << "570157010404005252560a040106500f0a08000c550507000701505d0604535753055305";
    QTest::newRow("user name line, phrase 0")
        << QString::fromUtf8("USERNAME --- Łukasz") << PhraseA
        << "575002520d570450520152015051560503015402055253015007515659505202540701500e510603";
}

void TestLineScrambler::knownLines()
{
    QFETCH(QString, text);
    QFETCH(QString, phrase);
    QFETCH(QString, scrambled);

    QCOMPARE(ScrambleLine(text, phrase), scrambled);
    QCOMPARE(UnscrambleLine(scrambled, phrase), text);
}

void TestLineScrambler::keyStreamRestartsEveryLine()
{
    // The 32-character stream starts afresh for each line: a line's first 16
    // bytes scramble alike whatever follows, and byte 17 meets the stream's
    // start again, so it scrambles like byte 1.
    const QString a = ScrambleLine("0123456789abcdef0", PhraseA);
    const QString b = ScrambleLine("0123456789abcdef", PhraseA);
    const QString c = ScrambleLine("0", PhraseA);
    QCOMPARE(a.left(64), b);
    QCOMPARE(a.mid(64), c);
}

void TestLineScrambler::passPhraseMatters()
{
    const QString line = "USERNAME --- Player";
    const QString a = ScrambleLine(line, PhraseA);
    const QString b = ScrambleLine(line, PhraseB);
    QVERIFY(a != b);
    QVERIFY(UnscrambleLine(a, PhraseB) != line);
}

void TestLineScrambler::malformedInputDoesNotCrash_data()
{
    QTest::addColumn<QString>("input");

    QTest::newRow("odd length") << "560";
    QTest::newRow("one digit") << "5";
    QTest::newRow("not hex") << "zzzz";
    QTest::newRow("hex with junk") << "56G7-!";
    QTest::newRow("non-ASCII") << QString::fromUtf8("李雷李雷");
    QTest::newRow("long junk") << QString("q9").repeated(500);
}

void TestLineScrambler::malformedInputDoesNotCrash()
{
    QFETCH(QString, input);

    // Whatever comes back, it is not the line "K" whose scrambled form is "5607".
    const QString result = UnscrambleLine(input, PhraseA);
    QVERIFY(result != "K");
    QCOMPARE(UnscrambleLine(input, PhraseA), result);
}

QTEST_APPLESS_MAIN(TestLineScrambler)
#include "test_line_scrambler.moc"
