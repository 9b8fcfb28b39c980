/*
 * Operates the marker and line dialog and compares three things: the bytes it sends, the screen
 * records it stores, and the state its widgets and preview show. Init builds a fresh store and
 * opens the dialog; each test then clicks or sets widgets found by object name. Sent commands pile
 * up in a queue that takeSent and sentPayloads empty as they read it, so a test calls one of them
 * after its preparation to look only at the action that follows. Records are read from Globals
 * each time, never from the dialog.
 */
#include <QTest>

#include "overlay/cfgscncharset.h"
#include "tests/wall/walltestkit.h"

#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

using namespace WallTestKit;

// The marker and line dialog on wall 0 (4 x 2 screens; screen 2 is driven by card 5): what
// each action sends as forwarded payloads and keeps in the screen records.
class TestCfgScnCharSet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void openingSendsNothing();
    void displayMarkerSendsShowAndPosition();
    void hideMarkerSendsOnlyShowHide();
    void markerSizeIsSentAndStoredWithoutResizingThePreview();
    void positionSetUpStoresTheSizeWithoutSending();
    void slidersAloneSendNothing();
    void colourChoiceStoresAndSends();
    void chineseColourListOffersEachCodeOnce();
    void choosingALineShowsItsColourAndResendsIt();
    void directionResendsTheStoredLine();
    void emptyMarkerOnOutput2();
    void emptyLines();
    void outputPersistsThroughCloseAndReopen();
    void screenOfCardFiveAddressesCardFive();
    void previewIsScaled();
    void previewClickChoosesTheMarker();

private:
    // Declared before the dialog so that it is destroyed after it.
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<CFGScnCharSet> dialog;

    void open();
    template <class T>
    T *child(const char *name) { return namedChild<T>(dialog.get(), name); }
    // Returns a copy of the record, so a changed copy has no effect until it is passed to
    // setScreenInfoItem.
    ScreenInfo screen(int i = 0) const { return Globals::getScreenInfo(0, i); }
};

namespace {

// The payloads of the forward commands sent since the last call.
QList<QByteArray> sentPayloads()
{
    QList<QByteArray> out;
    for (const QString &text : takeSent()) {
        // The first and last characters enclose the command. Three leading fields and fifteen hex
        // bytes make the 18 fields expected below; 000F is that byte count. The value() calls give
        // an empty string for a missing field, so a short command fails the check without reading
        // past the list.
        const QStringList fields = text.mid(1, text.size() - 2).split(QLatin1Char(','));
        if (fields.value(0) != QLatin1String("forward") || fields.value(1) != QLatin1String("01")
            || fields.value(2) != QLatin1String("000F") || fields.size() != 18) {
            // An unexpected command is kept as readable text instead of being dropped, so it still
            // counts in the size checks and shows up in a failed comparison.
            out << ("not a payload: " + text.toUtf8());
            continue;
        }
        out << QByteArray::fromHex(fields.mid(3).join(QString()).toLatin1());
    }
    return out;
}

// Spaces are allowed in the expected bytes for reading. The tests turn both sides back into spaced
// hex, so a failure prints bytes that can be compared by eye.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace

void TestCfgScnCharSet::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    setOperatorWithAllRights();
    // Screen 2 gets a card different from screen 1 before the dialog opens, so a test can tell
    // which screen a payload was addressed to.
    ScreenInfo second = screen(1);
    second.cardIndex = 5;
    Globals::setScreenInfoItem(0, 1, second);
    open();
}

void TestCfgScnCharSet::cleanup()
{
    dialog.reset();
    // Empties the queue so that leftovers do not count in the next test.
    takeSent();
    root.reset();
}

void TestCfgScnCharSet::open()
{
    dialog.reset(new CFGScnCharSet);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void TestCfgScnCharSet::openingSendsNothing()
{
    QCOMPARE(takeSent(), QStringList{});
    // The eight entries are the 4 x 2 screens. Names in the lists count from 1, so index 15 reads
    // Character-16 and index 7 reads Line-8.
    QCOMPARE(child<QComboBox>("cmbxScnName")->count(), 8);
    QCOMPARE(child<QComboBox>("cmbxCharName")->itemText(15), QStringLiteral("Character-16"));
    QCOMPARE(child<QComboBox>("cmbxLineName")->itemText(7), QStringLiteral("Line-8"));
    QCOMPARE(child<QComboBox>("cmbxLineColor")->currentIndex(), 7);
    QCOMPARE(child<QSpinBox>("sbxScnCharWidth")->value(), 368);
    QVERIFY(child<QRadioButton>("rbtnOutput1")->isChecked());
    QVERIFY(child<QRadioButton>("rbtnCharHide")->isChecked());
    QCOMPARE(dialog->address().machineId, 0);
    QCOMPARE(screen().lines[0].color, 7);
}

// Showing a marker takes two payloads in a fixed order, first the F8 show command and then an F9
// position. In the first, byte 10 is the marker number counted from 1, here 3, and byte 11 is 1
// for shown. In the second, byte 7 is 0x80 plus the index counted from 0, here 0x82.
void TestCfgScnCharSet::displayMarkerSendsShowAndPosition()
{
    child<QComboBox>("cmbxCharName")->setCurrentIndex(2);
    child<QRadioButton>("rbtnCharShow")->click();
    const QList<QByteArray> sent = sentPayloads();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).toHex(' '), hex("0F 00 04 00 00 F8 01 01 00 00 03 01 00 00 00").toHex(' '));
    QCOMPARE(quint8(sent.at(1).at(5)), quint8(0xF9));
    QCOMPARE(quint8(sent.at(1).at(7)), quint8(0x82));
    QVERIFY(screen().chars[2].shown);
    // Preview buttons are found by their text, which counts from 1, so index 2 is mark -3.
    QPushButton *char3 = nullptr;
    for (QPushButton *p : child<QWidget>("scnFrame")->findChildren<QPushButton *>())
        if (p->text() == QLatin1String("Signal mark -3"))
            char3 = p;
    QVERIFY(char3 && char3->isVisible());

    // Switching markers only loads their stored state into the radio buttons: marker 1 is hidden,
    // marker 3 shown. Nothing may be sent for it.
    child<QComboBox>("cmbxCharName")->setCurrentIndex(0);
    QVERIFY(child<QRadioButton>("rbtnCharHide")->isChecked());
    child<QComboBox>("cmbxCharName")->setCurrentIndex(2);
    QVERIFY(child<QRadioButton>("rbtnCharShow")->isChecked());
    QCOMPARE(takeSent(), QStringList{});
}

void TestCfgScnCharSet::hideMarkerSendsOnlyShowHide()
{
    child<QComboBox>("cmbxCharName")->setCurrentIndex(2);
    child<QRadioButton>("rbtnCharShow")->click();
    // Drops the two payloads of showing the marker, so that the count below belongs to hiding
    // alone.
    takeSent();
    child<QRadioButton>("rbtnCharHide")->click();
    const QList<QByteArray> sent = sentPayloads();
    QCOMPARE(sent.size(), 1);
    // Same bytes as for showing, except that byte 11 is 0. No position follows, since a hidden
    // marker needs none.
    QCOMPARE(sent.at(0).toHex(' '), hex("0F 00 04 00 00 F8 01 01 00 00 03 00 00 00 00").toHex(' '));
    QVERIFY(!screen().chars[2].shown);
}

void TestCfgScnCharSet::markerSizeIsSentAndStoredWithoutResizingThePreview()
{
    child<QRadioButton>("rbtnCharShow")->click();
    takeSent();
    QPushButton *char1 = nullptr;
    for (QPushButton *p : child<QWidget>("scnFrame")->findChildren<QPushButton *>())
        if (p->text() == QLatin1String("Signal mark -1"))
            char1 = p;
    // The size is taken while the marker is shown and before the edit. The preview has to keep it
    // although the stored width changes.
    const QSize before = char1->size();
    child<QSpinBox>("sbxScnCharWidth")->setValue(400);
    child<QPushButton>("pbtnSetCharWH")->click();
    const QList<QByteArray> sent = sentPayloads();
    QCOMPARE(sent.size(), 1);
    // Width and height are packed as two 12-bit numbers in the bytes 19 00 44: 0x190 = 400 and
    // 0x044 = 68. Byte 6 is 0x11 for a size on output 1.
    QCOMPARE(sent.at(0).toHex(' '), hex("0F 00 04 00 00 F9 11 80 00 00 00 19 00 44 00").toHex(' '));
    QCOMPARE(screen().chars[0].width, 400);
    QCOMPARE(char1->size(), before);
}

void TestCfgScnCharSet::positionSetUpStoresTheSizeWithoutSending()
{
    child<QSpinBox>("sbxScnCharWidth")->setValue(500);
    child<QSpinBox>("sbxScnCharHeight")->setValue(90);
    child<QSlider>("sliderCharLeft")->setValue(100);
    child<QPushButton>("pbtnSetCharLocation")->click();
    const QList<QByteArray> sent = sentPayloads();
    QCOMPARE(sent.size(), 1);
    // In the F9 command, 0x21 marks a position and 0x11 a size, both on output 1. The single
    // payload is therefore the position, while width and height reach only the record.
    QCOMPARE(quint8(sent.at(0).at(6)), quint8(0x21));
    const ScreenChar c = screen().chars[0];
    QCOMPARE(c.width, 500);
    QCOMPARE(c.height, 90);
    QCOMPARE(c.left, 100);
}

// Moving a slider or changing a size box is only a preparation: queue and record stay as they were
// until a button applies the values.
void TestCfgScnCharSet::slidersAloneSendNothing()
{
    child<QSlider>("sliderLineLeft")->setValue(300);
    child<QSlider>("sliderCharTop")->setValue(300);
    child<QSpinBox>("sbxScnCharWidth")->setValue(100);
    QCOMPARE(takeSent(), QStringList{});
    QCOMPARE(screen().lines[0].left, 0);
    QCOMPARE(screen().chars[0].top, 10);
    QCOMPARE(screen().chars[0].width, 368);
}

void TestCfgScnCharSet::colourChoiceStoresAndSends()
{
    child<QComboBox>("cmbxLineColor")->setCurrentIndex(10);
    const QList<QByteArray> sent = sentPayloads();
    QCOMPARE(sent.size(), 1);
    // F7 is the line command, and byte 13 carries the colour as its index in the list.
    QCOMPARE(quint8(sent.at(0).at(5)), quint8(0xF7));
    QCOMPARE(quint8(sent.at(0).at(13)), quint8(10));
    QCOMPARE(screen().lines[0].color, 10);
}

// In Chinese the colours read as codes, and Qt names some colours twice ("darkgray",
// "darkgrey"): each code is offered once, and a line stored with the second name still shows it.
void TestCfgScnCharSet::chineseColourListOffersEachCodeOnce()
{
    const int language = Globals::languageIndex;
    // The language is switched before open() because a new dialog builds its colour list then. It
    // is put back right after, ahead of the checks, so a failing check cannot leave other tests in
    // Chinese.
    Globals::languageIndex = 0;
    const int darkgrey = QColor::colorNames().indexOf(QStringLiteral("darkgrey"));
    // The test needs the stored name to be the later of the two, since that is the row expected to
    // be hidden.
    QVERIFY(darkgrey > QColor::colorNames().indexOf(QStringLiteral("darkgray")));
    ScreenInfo s = screen();
    s.lines[1].color = darkgrey;
    Globals::setScreenInfoItem(0, 0, s);
    open();
    Globals::languageIndex = language;

    auto *box = child<QComboBox>("cmbxLineColor");
    auto *rows = qobject_cast<QListView *>(box->view());
    QVERIFY(rows);
    QStringList offered;
    QSet<QString> codes;
    for (int i = 0; i < box->count(); ++i) {
        codes.insert(box->itemText(i));
        // Repeated codes are hidden in the view but stay in the box, so a row number still equals
        // the colour's index in colorNames and a stored index keeps its meaning.
        if (!rows->isRowHidden(i))
            offered << box->itemText(i);
    }
    QCOMPARE(offered.count(QStringLiteral("#A9A9A9")), 1);
    QCOMPARE(QSet<QString>(offered.begin(), offered.end()).size(), offered.size());
    // Each code in the full list must also be offered, so hiding the repeats loses no colour.
    QCOMPARE(QSet<QString>(offered.begin(), offered.end()), codes);

    child<QComboBox>("cmbxLineName")->setCurrentIndex(1);
    QCOMPARE(box->currentIndex(), darkgrey);
    QCOMPARE(box->currentText(), QStringLiteral("#A9A9A9"));
}

void TestCfgScnCharSet::choosingALineShowsItsColourAndResendsIt()
{
    ScreenInfo s = screen();
    s.lines[1].color = 3;
    Globals::setScreenInfoItem(0, 0, s);
    child<QComboBox>("cmbxLineName")->setCurrentIndex(1);
    QCOMPARE(child<QComboBox>("cmbxLineColor")->currentIndex(), 3);
    const QList<QByteArray> sent = sentPayloads();
    QCOMPARE(sent.size(), 1);
    // Line 2 (index 1) on output 1, with its stored colour.
    QCOMPARE(quint8(sent.at(0).at(6)), quint8(0x91));
    QCOMPARE(quint8(sent.at(0).at(13)), quint8(3));
    // Line 3 brings colour 7 back (sent once); line 4 of the colour shown sends nothing.
    child<QComboBox>("cmbxLineName")->setCurrentIndex(2);
    child<QComboBox>("cmbxLineName")->setCurrentIndex(3);
    QCOMPARE(sentPayloads().size(), 1);
}

void TestCfgScnCharSet::directionResendsTheStoredLine()
{
    // A slider value that was never applied. Changing the direction goes back to the stored line,
    // so the slider returns to 0 and 700 (0x2BC) does not appear in the bytes sent.
    child<QSlider>("sliderLineLeft")->setValue(700);
    child<QRadioButton>("rbtnV")->click();
    QCOMPARE(child<QSlider>("sliderLineLeft")->value(), 0);
    const QList<QByteArray> sent = sentPayloads();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).toHex(' '), hex("0F 00 04 00 00 F7 81 00 00 0A 78 00 04 07 00").toHex(' '));
    QCOMPARE(screen().lines[0].horizontal, 1);
    child<QRadioButton>("rbtnH")->click();
    QCOMPARE(screen().lines[0].horizontal, 0);
}

void TestCfgScnCharSet::emptyMarkerOnOutput2()
{
    child<QRadioButton>("rbtnCharShow")->click();
    takeSent();
    child<QRadioButton>("rbtnOutput2")->click();
    child<QPushButton>("pbtnClearChars")->click();
    const QList<QByteArray> sent = sentPayloads();
    QCOMPARE(sent.size(), 1);
    // FF in byte 10, where a single marker has its number, addresses all markers. Byte 6 is 2 for
    // output 2.
    QCOMPARE(sent.at(0).toHex(' '), hex("0F 00 04 00 00 F8 02 01 00 00 FF 00 00 00 00").toHex(' '));
    // The record has one shown flag per marker and not one per output, so emptying output 2 also
    // clears the flag that was set on output 1.
    for (const ScreenChar &c : screen().chars)
        QVERIFY(!c.shown);
    // The state buttons of the current marker tell what the device was told.
    QVERIFY(child<QRadioButton>("rbtnCharHide")->isChecked());
    QVERIFY(!child<QRadioButton>("rbtnCharShow")->isChecked());
}

void TestCfgScnCharSet::emptyLines()
{
    child<QRadioButton>("rbtnLineShow")->click();
    QVERIFY(screen().lines[0].shown);
    takeSent();
    child<QPushButton>("pbtnClearLines")->click();
    const QList<QByteArray> sent = sentPayloads();
    QCOMPARE(sent.size(), 1);
    // For lines, FF stands in byte 8 and byte 10 stays 0, so the markers are left alone.
    QCOMPARE(sent.at(0).toHex(' '), hex("0F 00 04 00 00 F8 01 01 FF 00 00 00 00 00 00").toHex(' '));
    for (const ScreenLine &l : screen().lines)
        QVERIFY(!l.shown);
    QVERIFY(child<QRadioButton>("rbtnLineHide")->isChecked());
    QVERIFY(!child<QRadioButton>("rbtnLineShow")->isChecked());
}

void TestCfgScnCharSet::outputPersistsThroughCloseAndReopen()
{
    child<QRadioButton>("rbtnOutput3")->click();
    child<QComboBox>("cmbxScnName")->setCurrentIndex(1);
    // Outputs 1, 2 and 3 are the bits 1, 2 and 4 here, the reverse of the CBD level masks, where
    // output 1 is the highest bit.
    QCOMPARE(dialog->address().outputMask, 4);
    child<QPushButton>("btnExit")->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));

    // Inside open() the new dialog is constructed before the old one is deleted, so the chosen
    // output must already be kept outside the old dialog by then, not first in its destructor.
    open();
    QVERIFY(child<QRadioButton>("rbtnOutput3")->isChecked());
    child<QPushButton>("pbtnClearLines")->click();
    const QList<QByteArray> sent = sentPayloads();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(quint8(sent.at(0).at(6)), quint8(0x04));
}

void TestCfgScnCharSet::screenOfCardFiveAddressesCardFive()
{
    child<QComboBox>("cmbxScnName")->setCurrentIndex(1);
    QCOMPARE(takeSent(), QStringList{});
    child<QRadioButton>("rbtnLineShow")->click();
    const QList<QByteArray> sent = sentPayloads();
    QCOMPARE(sent.size(), 2);
    for (const QByteArray &p : sent) {
        // The card number stands twice in each payload, in bytes 1 and 4, and both have to follow
        // the chosen screen.
        QCOMPARE(int(p.at(1)), 5);
        QCOMPARE(int(p.at(4)), 5);
    }
    QVERIFY(Globals::getScreenInfo(0, 1).lines[0].shown);
    QVERIFY(!screen(0).lines[0].shown);
}

void TestCfgScnCharSet::previewIsScaled()
{
    QWidget *frame = child<QWidget>("scnFrame");
    const int w = frame->width();
    const int h = frame->height();
    // Values are set before the marker is shown because showing it applies them, as moving a
    // slider alone does not.
    child<QSlider>("sliderCharLeft")->setValue(1000);
    child<QSlider>("sliderCharTop")->setValue(600);
    child<QRadioButton>("rbtnCharShow")->click();
    QPushButton *char1 = nullptr;
    for (QPushButton *p : frame->findChildren<QPushButton *>())
        if (p->text() == QLatin1String("Signal mark -1"))
            char1 = p;
    // Multiplying before dividing keeps the precision of the integer arithmetic. In a frame 480
    // wide, left 1000 becomes 1000 x 480 / 1920 = 250 and width 368 becomes 92.
    QCOMPARE(char1->geometry(), QRect(1000 * w / 1920, 600 * h / 1080, 368 * w / 1920, 68 * h / 1080));
}

void TestCfgScnCharSet::previewClickChoosesTheMarker()
{
    child<QComboBox>("cmbxCharName")->setCurrentIndex(4);
    child<QRadioButton>("rbtnCharShow")->click();
    // The choice moves back to the first marker so that the click on mark -5 has something to
    // change.
    child<QComboBox>("cmbxCharName")->setCurrentIndex(0);
    for (QPushButton *p : child<QWidget>("scnFrame")->findChildren<QPushButton *>())
        if (p->text() == QLatin1String("Signal mark -5"))
            p->click();
    QCOMPARE(child<QComboBox>("cmbxCharName")->currentIndex(), 4);
}

QTEST_MAIN(TestCfgScnCharSet)
#include "tst_cfgscncharset.moc"
