#include "records/md5.h"

#include <QRegularExpression>
#include <QTest>

class TestMd5 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void digest_data();
    void digest();
    void lowByteOfEachCharacter_data();
    void lowByteOfEachCharacter();
};

void TestMd5::digest_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    // The test suite of RFC 1321.
    QTest::newRow("empty") << QString() << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("a") << "a" << "0cc175b9c0f1b6a831c399e269772661";
    QTest::newRow("abc") << "abc" << "900150983cd24fb0d6963f7d28e17f72";
    QTest::newRow("message digest") << "message digest" << "f96b697d7cb7938d525a2f31aaf161d0";
    QTest::newRow("alphabet") << "abcdefghijklmnopqrstuvwxyz" << "c3fcd3d76192e4007dfb496cca67e13b";
    QTest::newRow("alphanumerics")
        << "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
        << "d174ab98d277d9f5a5611c2c9f419d9f";
    QTest::newRow("80 digits") << QString("1234567890").repeated(8) << "57edf4a22be3c955ac49da2e2107b67a";

    // Around the block boundary: 55 characters still fit one block with the
    // padding and length, 56 and 64 need a second block.
    const QString fox = "The quick brown fox jumps over the lazy dog. 0123456789abcdefghij";
    QTest::newRow("55 characters") << fox.left(55) << "e2a9e8a8d4826bb9a21c0f079a01cfe7";
    QTest::newRow("56 characters") << fox.left(56) << "3ab0a97be3d05417c767e9f97f37f711";
    QTest::newRow("64 characters") << fox.left(64) << "b3067696a505605034b54cffdea274c9";

    // Characters 128..255 are one byte each (their code), not UTF-8.
    QTest::newRow("e acute is byte e9") << QString(QChar(0x00E9)) << "3406877694691ddd1dfb0aca54681407";
}

void TestMd5::digest()
{
    QFETCH(QString, message);
    QFETCH(QString, expected);

    const QString before = message;
    const QString result = MD5(message);
    QCOMPARE(result, expected);
    QCOMPARE(message, before);
    static const QRegularExpression shape("^[0-9a-f]{32}$");
    QVERIFY2(shape.match(result).hasMatch(), qPrintable(result));
}

void TestMd5::lowByteOfEachCharacter_data()
{
    QTest::addColumn<QString>("wide");
    QTest::addColumn<QString>("narrow");

    QTest::newRow("U+0141 is A") << QString(QChar(0x0141)) << "A";
    QTest::newRow("U+01E9 is U+00E9") << QString(QChar(0x01E9)) << QString(QChar(0x00E9));
    QTest::newRow("CJK in a word") << QString("x") + QChar(0x674E) + QChar(0x96F7)
                                   << QString("x") + QChar(0x4E) + QChar(0xF7);
    QTest::newRow("U+0100 is byte 0") << QString(QChar(0x0100)) << QString(QChar(0x0000));
}

void TestMd5::lowByteOfEachCharacter()
{
    QFETCH(QString, wide);
    QFETCH(QString, narrow);

    QCOMPARE(MD5(wide), MD5(narrow));
    QVERIFY(MD5(wide) != MD5(QString()));
}

QTEST_APPLESS_MAIN(TestMd5)
#include "test_md5.moc"
