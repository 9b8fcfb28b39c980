/*
 * Checks how values become the fields of a command text and how names are read back. Names travel
 * as four hex digits per UTF-16 unit, which keeps commas and brackets out of them, while text sent
 * as it stands has to pass the plain-text check. The remaining tests cover number formats and the
 * joining of fields into one command. The _data functions supply the rows for the test of the same
 * name.
 */
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include "link/commandlayer.h"
#include "tests/support/debuglines.h"

class TestCommandText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void roundTrip();
    void decodeStopsAtUnitLimit();
    void fieldFormats();
    void build();
    void plainText_data();
    void plainText();
    void refusalIsLogged();
};

void TestCommandText::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("AB") << "AB" << "00410042";
    QTest::newRow("A and CJK") << QString("A") + QChar(0x4E2D) << "00414e2d";
    QTest::newRow("blank") << " " << "0020";
    // Small values are padded with zeros to four digits, because the decoder cuts the text into
    // groups of four.
    QTest::newRow("below 0x10") << "\n" << "000a";
    QTest::newRow("U+00FF") << QString(QChar(0x00FF)) << "00ff";
    QTest::newRow("U+0100") << QString(QChar(0x0100)) << "0100";
    QTest::newRow("U+0FFF") << QString(QChar(0x0FFF)) << "0fff";
    // This character lies beyond U+FFFF, so QString holds it as two units, d83d and de00, and each
    // is written on its own.
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"\U0001F600") << "d83dde00";
}

void TestCommandText::encode()
{
    QFETCH(QString, text);
    QFETCH(QString, hex);
    QCOMPARE(Commandlayer::stringToUnicode(text), hex);
}

void TestCommandText::decode_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("text");
    QTest::newRow("AB") << "00410042" << "AB";
    // "004100" is one full group, 0041, and two digits left over, which are dropped.
    QTest::newRow("short tail ignored") << "004100" << "A";
    QTest::newRow("upper-case digits") << "00414E2D" << QString("A") + QChar(0x4E2D);
    // A group that is not hex becomes a zero unit instead of being skipped, so the A after it
    // keeps its position.
    QTest::newRow("not hex gives 0") << "zz410041" << QString(QChar(0)) + "A";
    // Qt's own base-16 conversion accepts a 0x prefix and would read this as A. The rows with a
    // blank and a sign likewise demand that all four characters be hex digits.
    QTest::newRow("0x prefix is not hex") << "0x41" << QString(QChar(0));
    QTest::newRow("blank inside") << " 041" << QString(QChar(0));
    QTest::newRow("sign inside") << "-041" << QString(QChar(0));
    QTest::newRow("empty") << "" << "";
    QTest::newRow("three chars") << "004" << "";
}

void TestCommandText::decode()
{
    QFETCH(QString, hex);
    QFETCH(QString, text);
    QCOMPARE(Commandlayer::unicodeToString(hex), text);
}

void TestCommandText::roundTrip()
{
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    QRandomGenerator rng(20240531);
    for (int len = 0; len <= Commandlayer::kMaxUnicodeUnits; ++len) {
        QString text;
        // Any 16-bit value may come up, including zero and half of a surrogate pair; the units
        // must survive without being checked as characters.
        for (int i = 0; i < len; ++i)
            text.append(QChar(ushort(rng.bounded(0x10000))));
        const QString hex = Commandlayer::stringToUnicode(text);
        QCOMPARE(hex.size(), 4 * len);
        QCOMPARE(Commandlayer::unicodeToString(hex), text);
    }
}

void TestCommandText::decodeStopsAtUnitLimit()
{
    // The encoder handles all 150 units; it is the decoder that stops after 100 and logs the count
    // it was given.
    const QString text(150, QChar('n'));
    showDebugLines();
    // The expected message has to be announced before the call, and the test fails if it does not
    // come.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Commandlayer::unicodeToString -> 150 units"));
    QCOMPARE(Commandlayer::unicodeToString(Commandlayer::stringToUnicode(text)), QString(100, QChar('n')));
}

void TestCommandText::fieldFormats()
{
    QCOMPARE(CommandText::number(0), QString("0"));
    QCOMPARE(CommandText::number(-1), QString("-1"));
    QCOMPARE(CommandText::number(5037), QString("5037"));
    QCOMPARE(CommandText::flag(true), QString("1"));
    QCOMPARE(CommandText::flag(false), QString("0"));
    QCOMPARE(CommandText::real(0.5), QString("0.5"));
    // Reals keep six significant digits, so 12.3456789 ends as 12.3457, and very large or small
    // values switch to exponent form.
    QCOMPARE(CommandText::real(12.3456789), QString("12.3457"));
    QCOMPARE(CommandText::real(1234567.0), QString("1.23457e+06"));
    QCOMPARE(CommandText::real(0.0000123), QString("1.23e-05"));
    // These hex fields use upper-case digits, two or four wide, unlike the lower-case digits of
    // encoded names.
    QCOMPARE(CommandText::hexByte(10), QString("0A"));
    QCOMPARE(CommandText::hexByte(255), QString("FF"));
    QCOMPARE(CommandText::hexCount(3), QString("0003"));
    QCOMPARE(CommandText::hexCount(0x1A2B), QString("1A2B"));
}

void TestCommandText::build()
{
    // The prefix already ends in a comma. build() puts commas between the fields and adds the
    // closing bracket.
    QCOMPARE(CommandText::build("<config,board,input,", QStringList{"3", "source", "5"}),
             QString("<config,board,input,3,source,5>"));
    QCOMPARE(CommandText::build("<rset,", {-1}), QString("<rset,-1>"));
    QCOMPARE(CommandText::build("<config,board,output,banner,open,", {2, 0, 0, 0, 0, 0, 0, 0}),
             QString("<config,board,output,banner,open,2,0,0,0,0,0,0,0>"));
}

void TestCommandText::plainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("url") << "rtsp://127.0.0.1:8554/live?ch=1&sub=0" << true;
    QTest::newRow("generated name") << "Input Channel 3" << true;
    QTest::newRow("hex name") << "00410042" << true;
    // Characters beyond ASCII are allowed. The refused rows hold a comma, an angle bracket or a
    // control character.
    QTest::newRow("CJK") << QString(QChar(0x4E2D)) + QChar(0x6587) << true;
    QTest::newRow("comma") << "a,b" << false;
    QTest::newRow("open bracket") << "a<b" << false;
    QTest::newRow("close bracket") << "ab>" << false;
    QTest::newRow("CR") << "ab\r" << false;
    QTest::newRow("LF") << "a\nb" << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("NUL") << QString("a") + QChar(0) << false;
    QTest::newRow("DEL") << "a\x7f" << false;
    QTest::newRow("C1 control") << QString("a") + QChar(0x85) << false;
}

void TestCommandText::plainText()
{
    QFETCH(QString, text);
    QFETCH(bool, plain);
    QCOMPARE(CommandText::isPlainText(text), plain);
}

void TestCommandText::refusalIsLogged()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Commandlayer::sendInputUrl -> text refused"));
    // This text would close its command early and open another. The second argument names the
    // caller and starts the log line.
    QVERIFY(!CommandText::checkPlainText("x>,<y", "Commandlayer::sendInputUrl"));
    QVERIFY(CommandText::checkPlainText("rtsp://127.0.0.1/a", "Commandlayer::sendInputUrl"));
}

QTEST_GUILESS_MAIN(TestCommandText)
#include "tst_commandtext.moc"
