/*
 * Checks the commands that show, place, size and clear markers and lines on a screen output, from
 * the 12-bit packing of number pairs up to the text on the outgoing queue. Payload and refusal
 * rows hold a deferred builder call; the paired slot runs it and compares the bytes, or expects an
 * empty array. Only the forwarding test passes payloads on to Commandlayer, so it needs the gate
 * opened first and shares the outgoing queue with BuilderTable. The colour test switches the
 * global language and checks the combo box filled under it.
 */
#include <QTest>

#include "link/commandlayer.h"
#include "model/globals.h"
#include "overlay/screenmarks.h"
#include "tests/support/buildertable.h"

#include <QComboBox>

using namespace ScreenMarks;
// Test table cells are stored by metatype, so a std::function column needs its type declared
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(std::function<QByteArray()>)

// The seven marker and line payloads byte for byte, their forwarded texts and the colour list.
class TestScreenMarks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pack_data();
    void pack();
    void payloads_data();
    void payloads();
    void refusals_data();
    void refusals();
    void forwardedText();
    void colourList_data();
    void colourList();
};

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

Address on(int output, int card = 0)
{
    // One card number fills the first two Address members. The output is a bit mask: outputs 1 to
    // 4 are 1, 2, 4 and 8, so 3 names two outputs at once.
    return Address{card, card, output};
}

} // namespace

void TestScreenMarks::pack_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QByteArray>("bytes");
    // Each number takes 12 bits, the first one leading: 1920 is 0x780 and 1080 is 0x438, which
    // join to 78 04 38. The largest value that fits is therefore 4095, 0xFFF.
    QTest::newRow("1920, 1080") << 1920 << 1080 << hex("78 04 38");
    QTest::newRow("10, 10") << 10 << 10 << hex("00 A0 0A");
    QTest::newRow("1910, 1070") << 1910 << 1070 << hex("77 64 2E");
    QTest::newRow("0, 0") << 0 << 0 << hex("00 00 00");
    QTest::newRow("4095, 4095") << 4095 << 4095 << hex("FF FF FF");
}

void TestScreenMarks::pack()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QByteArray, bytes);
    // The qualifier is needed: inside the class the slot of the same name hides the function that
    // the using directive brings in.
    QCOMPARE(ScreenMarks::pack(a, b).toHex(' '), bytes.toHex(' '));
}

void TestScreenMarks::payloads_data()
{
    QTest::addColumn<std::function<QByteArray()>>("build");
    QTest::addColumn<QByteArray>("bytes");

    using B = std::function<QByteArray()>;
    // Wrapping in B gives the cell the column's exact type, which a bare lambda would not have.
    // The builder itself runs later, in payloads().
    QTest::newRow("marker 1 shown, output 1, card 0")
        << B([] { return markerShow(on(1), 1, true); }) << hex("0F 00 04 00 00 F8 01 01 00 00 01 01 00 00 00");
    QTest::newRow("marker 12 hidden, output 3")
        << B([] { return markerShow(on(4), 12, false); }) << hex("0F 00 04 00 00 F8 04 01 00 00 0C 00 00 00 00");
    // Placing takes an index from 0 where showing takes a number from 1: marker 16 is index 15,
    // sent as 0x80 + 15 = 8F. The four numbers follow as two packed pairs.
    QTest::newRow("marker 16 position, output 1")
        << B([] { return markerPosition(on(1), 15, 10, 10, 1910, 1070); })
        << hex("0F 00 04 00 00 F9 21 8F 00 A0 0A 77 64 2E 00");
    QTest::newRow("marker 1 default size, output 2")
        << B([] { return markerSize(on(2), 0, 368, 68); }) << hex("0F 00 04 00 00 F9 12 80 00 00 00 17 00 44 00");
    QTest::newRow("clear markers, output 2, card 5")
        << B([] { return clearMarkers(on(2, 5)); }) << hex("0F 05 04 00 05 F8 02 01 00 00 FF 00 00 00 00");
    // Line index and output share the byte F8: high nibble 8 + 7, low nibble the output bit 8.
    // Then come 0,1076 as 00 04 34, 1920 x 4 as 78 00 04, and colour 7.
    QTest::newRow("line 8 at 0,1076 1920 x 4 black, output 4")
        << B([] { return linePlacement(on(8), 7, 0, 1076, 1920, 4, 7); })
        << hex("0F 00 04 00 00 F7 F8 00 04 34 78 00 04 07 00");
    QTest::newRow("line 1 height 1080 still three bytes")
        << B([] { return linePlacement(on(1), 0, 0, 0, 4, 1080, 7); })
        << hex("0F 00 04 00 00 F7 81 00 00 00 00 44 38 07 00");
    QTest::newRow("line 3 shown, output 1")
        << B([] { return lineShow(on(1), 3, true); }) << hex("0F 00 04 00 00 F8 01 01 03 01 00 00 00 00 00");
    QTest::newRow("line 3 hidden")
        << B([] { return lineShow(on(1), 3, false); }) << hex("0F 00 04 00 00 F8 01 01 03 00 00 00 00 00 00");
    QTest::newRow("clear lines, output 1")
        << B([] { return clearLines(on(1)); }) << hex("0F 00 04 00 00 F8 01 01 FF 00 00 00 00 00 00");
    // A default Address puts machine 1 in the second byte, device 0 in the fifth and output 1 in
    // the seventh.
    QTest::newRow("before a screen is chosen: machine 1, device 0")
        << B([] { return clearLines(Address{}); }) << hex("0F 01 04 00 00 F8 01 01 FF 00 00 00 00 00 00");
}

void TestScreenMarks::payloads()
{
    QFETCH(std::function<QByteArray()>, build);
    QFETCH(QByteArray, bytes);
    QCOMPARE(build().toHex(' '), bytes.toHex(' '));
}

void TestScreenMarks::refusals_data()
{
    QTest::addColumn<std::function<QByteArray()>>("build");
    using B = std::function<QByteArray()>;
    // The rows step just outside the ranges: marker numbers 1 to 16 with indexes 0 to 15, line
    // numbers 1 to 8 with indexes 0 to 7.
    QTest::newRow("marker 0") << B([] { return markerShow(on(1), 0, true); });
    QTest::newRow("marker 17") << B([] { return markerShow(on(1), 17, true); });
    QTest::newRow("marker index 16") << B([] { return markerPosition(on(1), 16, 0, 0, 0, 0); });
    QTest::newRow("negative crop") << B([] { return markerPosition(on(1), 0, -1, 0, 0, 0); });
    QTest::newRow("size past 12 bits") << B([] { return markerSize(on(1), 0, 5000, 10); });
    QTest::newRow("line 9") << B([] { return lineShow(on(1), 9, true); });
    QTest::newRow("line index 8") << B([] { return linePlacement(on(1), 8, 0, 0, 10, 10, 7); });
    QTest::newRow("colour past the list") << B([] { return linePlacement(on(1), 0, 0, 0, 10, 10, 999); });
    QTest::newRow("negative colour") << B([] { return linePlacement(on(1), 0, 0, 0, 10, 10, -1); });
    QTest::newRow("two outputs at once") << B([] { return clearLines(on(3)); });
    QTest::newRow("card past a byte") << B([] { return clearLines(on(1, 300)); });
}

void TestScreenMarks::refusals()
{
    QFETCH(std::function<QByteArray()>, build);
    // An empty array is how a builder reports a refusal; no partial payload may come back.
    QVERIFY(build().isEmpty());
}

void TestScreenMarks::forwardedText()
{
    // Also empties the outgoing queue, so the two texts taken below come from these two calls
    // alone.
    BuilderTable::openGate();
    Commandlayer::sendForwardCommand(1, forwardItems(markerShow(on(1), 1, true)));
    Commandlayer::sendForwardCommand(1, forwardItems(linePlacement(on(8), 7, 0, 1076, 1920, 4, 7)));
    // The field 000F matches the 15 payload bytes that follow it. The parentheses around the list
    // keep the preprocessor from splitting it at its commas.
    QCOMPARE(BuilderTable::takeOutgoing(),
             (QList<QByteArray>{"<forward,01,000F,0F,00,04,00,00,F8,01,01,00,00,01,01,00,00,00>",
                                "<forward,01,000F,0F,00,04,00,00,F7,F8,00,04,34,78,00,04,07,00>"}));
}

void TestScreenMarks::colourList_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("black");
    QTest::newRow("English") << 2 << QStringLiteral("black");
    QTest::newRow("Simplified Chinese") << 0 << QStringLiteral("#000000");
    QTest::newRow("Traditional Chinese") << 1 << QStringLiteral("#000000");
}

// Qt's colour names are English: Chinese lists show the colours' codes, in the same order.
void TestScreenMarks::colourList()
{
    QFETCH(int, language);
    QFETCH(QString, black);
    const int kept = Globals::languageIndex;
    Globals::languageIndex = language;
    QComboBox box;
    fillColorList(&box);
    // Put back before the first check, because a failing QCOMPARE returns at once and would leave
    // the language changed for later rows.
    Globals::languageIndex = kept;
    QCOMPARE(box.count(), QColor::colorNames().size());
    QCOMPARE(box.itemText(7), black);
    for (int i = 0; i < box.count(); ++i) {
        // An equality of two conditions: with language 2 every text must be the colour's name,
        // with 0 or 1 none may be.
        QCOMPARE(box.itemText(i) == QColor::colorNames().at(i), language == 2);
        QCOMPARE(box.itemIcon(i).pixmap(25, 20).toImage().pixelColor(3, 3), QColor(QColor::colorNames().at(i)));
    }
    QCOMPARE(box.iconSize(), QSize(25, 20));
    QVERIFY(!box.itemIcon(7).isNull());
    // The items carry no data of their own: the row number is the colour index, so row 7 is the
    // black that the line payloads send as 07.
    QVERIFY(!box.itemData(7).isValid());
    QVERIFY(isColorIndex(7));
    // Rows count from 0, so the count itself is the first index past the list.
    QVERIFY(!isColorIndex(box.count()));
}

// With Qt Widgets in use this macro creates a QApplication, which the combo box needs.
QTEST_MAIN(TestScreenMarks)
#include "tst_screenmarks.moc"
