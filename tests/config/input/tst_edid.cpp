/*
 * Checks the 256-byte EDID block twice over: first the functions that build, decode, encode, check
 * and cut it into upload frames, then the dialog that uses them. In the dialog, setInputInfoInit()
 * picks the input, edits or a loaded file change the timing, Write puts the timing into the block
 * and queues the frames, and exit stores the timing in Globals. The success notice waits until the
 * frames have left the queue, so tests expecting it call takeOutgoing() first. Form fields are set
 * without showing the dialog, which means signals that a user's typing would send are emitted by
 * hand.
 */
#include <QTest>

#include "config/input/cfgconfigedid.h"
#include "config/input/edid.h"
#include "link/linkreach.h"
#include "model/globals.h"
#include "tests/config/input/inputdialogkit.h"
#include "tests/app/boxwatcher.h"
#include "tests/support/buildertable.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QSpinBox>

#include <memory>

// Lets QCOMPARE and QVariant work with the type; it has to stand at global scope.
Q_DECLARE_METATYPE(InputResolutionInfo)

// The EDID block rules (the built-in block, the descriptor coding, the clock rule, the upload
// frames) and the EDID dialog's load, write and exit.
class TestEdid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void defaultBlockIsSound();
    void defaultBlockDecodes();
    void decodeThenEncodeKeepsTheBytes();
    void encodeDropsWideBits();
    void basicClock_data();
    void basicClock();
    void uploadFrames_data();
    void uploadFrames();
    void problems_data();
    void problems();

    void loadFiles_data();
    void loadFiles();
    void writeUploadsTheBlock();
    void successNoticeIsTheProgramsBox();
    void writeDefaultBlockReplacesItsClock();
    void writeRefusals_data();
    void writeRefusals();
    void exitStoresOnlyTheTiming();

private:
    std::unique_ptr<TempProgramRoot> root;
};

namespace {

// Takes 13 values in the order of the assignments below: six horizontal, six vertical, then the
// pixel clock in units of 10 kHz. The list must be complete, since the positions are read without
// a check.
InputResolutionInfo timing(std::initializer_list<int> v)
{
    const QVector<int> t(v);
    InputResolutionInfo r;
    r.hTotal = t[0];
    r.hActive = t[1];
    r.hBlanking = t[2];
    r.hStart = t[3];
    r.hSync = t[4];
    r.hPol = t[5];
    r.vTotal = t[6];
    r.vActive = t[7];
    r.vBlanking = t[8];
    r.vStart = t[9];
    r.vSync = t[10];
    r.vPol = t[11];
    r.pixelClock = t[12];
    return r;
}

// A frame is 15 bytes, the last chosen so that the sum is a multiple of 256. The start frame for
// board 0 adds up to 363 without its last byte, and 0x95 (149) brings it to 512.
bool frameSumsToZero(const QByteArray &f)
{
    int sum = 0;
    for (char c : f)
        sum += quint8(c);
    return f.size() == 15 && sum % 256 == 0;
}

QSpinBox *spin(QDialog &d, const char *name)
{
    return d.findChild<QSpinBox *>(name);
}

} // namespace

void TestEdid::init()
{
    root = InputDialogKit::freshStore();
}

void TestEdid::cleanup()
{
    root.reset();
}

void TestEdid::defaultBlockIsSound()
{
    const QByteArray b = Edid::defaultBlock();
    QCOMPARE(b.size(), 256);
    QCOMPARE(b.left(8), QByteArray::fromHex("00FFFFFFFFFFFF00"));
    QCOMPARE(Edid::problemOf(b), QString());
    // The base block and the extension have a checksum each, in bytes 127 and 255, so the two
    // halves are added up separately.
    int base = 0;
    int ext = 0;
    for (int i = 0; i < 128; ++i) {
        base += quint8(b.at(i));
        ext += quint8(b.at(128 + i));
    }
    QCOMPARE(base % 256, 0);
    QCOMPARE(ext % 256, 0);
    QCOMPARE(quint8(b.at(127)), quint8(0xCB));
    QCOMPARE(quint8(b.at(126)), quint8(1));  // one extension
    QCOMPARE(quint8(b.at(128)), quint8(2));  // CEA-861
    QCOMPARE(b.mid(8, 4), QByteArray::fromHex("410C1000"));
}

void TestEdid::defaultBlockDecodes()
{
    // Totals are active plus blanking: 3840 + 300 = 4140 and 2160 + 35 = 2195. The clock 26950
    // stands for 269.50 MHz.
    QCOMPARE(Edid::readTiming(Edid::defaultBlock()),
             timing({4140, 3840, 300, 244, 88, 1, 2195, 2160, 35, 9, 5, 1, 26950}));
}

void TestEdid::decodeThenEncodeKeepsTheBytes()
{
    const QByteArray original = Edid::defaultBlock();
    QByteArray copy = original;
    Edid::writeTiming(Edid::readTiming(original), copy);
    // Compares the whole block, so the checksum written by writeTiming() has to match as well.
    QCOMPARE(copy.toHex(), original.toHex());

    // Every field survives a round trip through the descriptor.
    const InputResolutionInfo t = timing({2200, 1920, 280, 132, 44, 0, 1125, 1080, 45, 9, 5, 1, 14850});
    QByteArray b = Edid::defaultBlock();
    Edid::writeTiming(t, b);
    QCOMPARE(Edid::readTiming(b), t);
    // The timing bytes have changed, so this holds just when writeTiming() has renewed the
    // checksum of the base block.
    QCOMPARE(Edid::problemOf(b), QString());
    // The extension and the other descriptor bytes stay.
    QCOMPARE(b.mid(128), original.mid(128));
    // The timing descriptor covers bytes 54 to 71. Bytes 66 to 70 hold image size and border,
    // which are no part of the timing. In byte 71 the bits 0x06 are the two sync polarities, so
    // they are masked out and the others must stay.
    QCOMPARE(b.mid(66, 5), original.mid(66, 5));
    QCOMPARE(quint8(b.at(71)) & ~0x06, quint8(original.at(71)) & ~0x06);
}

void TestEdid::encodeDropsWideBits()
{
    InputResolutionInfo t = Edid::readTiming(Edid::defaultBlock());
    t.hActive = 5000;
    t.hTotal = 5300;
    QByteArray b = Edid::defaultBlock();
    Edid::writeTiming(t, b);
    // The descriptor has 12 bits for the active pixels, so 5000 comes back as 5000 - 4096 = 904.
    // The test fixes that the surplus is dropped and does not spill into neighbouring fields.
    QCOMPARE(Edid::readTiming(b).hActive, 5000 % 4096);
}

// The clock is the totals at 60 Hz in units of 10 kHz, rounded down: 2180 * 1120 * 60 / 10000 =
// 14649.6 gives 14649. When 266260000 divided by the product of the totals, in whole numbers, does
// not exceed 60, the fixed 26626 is used.
void TestEdid::basicClock_data()
{
    QTest::addColumn<int>("hTotal");
    QTest::addColumn<int>("vTotal");
    QTest::addColumn<int>("clock");
    QTest::newRow("1920x1080 active") << 2180 << 1120 << 14649;
    QTest::newRow("3840x2160 active") << 4100 << 2200 << 26626;
    QTest::newRow("default block totals") << 4140 << 2195 << 26626;
    // 266260000 / 61 = 4364918: the largest product with q = 61 still runs at 60 Hz.
    QTest::newRow("largest 60 Hz") << 4364918 << 1 << int(qint64(4364918) * 60 / 10000);
    // One more pixel makes the quotient 60, so the clock jumps from 26189 to 26626.
    QTest::newRow("next product") << 4364919 << 1 << 26626;
    // A total of 0 must give 0 and not reach the division.
    QTest::newRow("zero total") << 0 << 1120 << 0;
}

void TestEdid::basicClock()
{
    QFETCH(int, hTotal);
    QFETCH(int, vTotal);
    QFETCH(int, clock);
    QCOMPARE(Edid::basicPixelClock(hTotal, vTotal), clock);
}

void TestEdid::uploadFrames_data()
{
    QTest::addColumn<int>("boardId");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("end");
    QTest::newRow("board 0") << 0 << QByteArray::fromHex("0FFF03000157010100000000000095")
                             << QByteArray::fromHex("0FFF03000157010200000000000094");
    // The device byte is the board number plus 1, kept to eight bits: 255 + 1 = 256 leaves 0. The
    // last byte of the frame changes with it.
    QTest::newRow("board 255 is device 0")
        << 255 << QByteArray::fromHex("0FFF03000057010100000000000096")
        << QByteArray::fromHex("0FFF03000057010200000000000095");
}

void TestEdid::uploadFrames()
{
    QFETCH(int, boardId);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, end);
    const QByteArray block = Edid::defaultBlock();
    const QList<QByteArray> frames = Edid::uploadFrames(boardId, block);
    // One start frame, 256 / 8 = 32 data frames and one end frame.
    QCOMPARE(frames.size(), 34);
    QCOMPARE(frames.first().toHex(), start.toHex());
    QCOMPARE(frames.last().toHex(), end.toHex());
    for (int k = 0; k < 32; ++k) {
        const QByteArray &f = frames.at(1 + k);
        // Six leading bytes, eight bytes of the block and the checksum make up the 15. The device
        // byte is taken from the start frame, so it has to be the same throughout the upload.
        QCOMPARE(f.left(6).toHex(), (QByteArray::fromHex("0FFF0300") + start.mid(4, 1) + QByteArray::fromHex("58")).toHex());
        QCOMPARE(f.mid(6, 8), block.mid(8 * k, 8));
    }
    for (const QByteArray &f : frames)
        QVERIFY(frameSumsToZero(f));
}

void TestEdid::problems_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("problem");
    QTest::newRow("header") << 1 << "header";
    QTest::newRow("base checksum") << 60 << "base block";
    QTest::newRow("extension checksum") << 200 << "extension";
}

void TestEdid::problems()
{
    QFETCH(int, index);
    QFETCH(QString, problem);
    QByteArray b = Edid::defaultBlock();
    // Flipping one bit shifts the sum of its half by 16, so that checksum fails. At byte 1 it
    // spoils the header and the base sum together, and the message still has to name the header.
    b[index] = char(b.at(index) ^ 0x10);
    QVERIFY2(Edid::problemOf(b).contains(problem), qPrintable(Edid::problemOf(b)));
    // A block of the wrong length is reported with its length.
    QVERIFY(Edid::problemOf(b.left(255)).contains("255"));
}

void TestEdid::loadFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("message");
    QByteArray good = Edid::defaultBlock();
    InputResolutionInfo t = timing({2200, 1920, 280, 132, 44, 1, 1125, 1080, 45, 9, 5, 1, 14850});
    // writeTiming() leaves valid checksums, so each broken copy below differs from a good file by
    // its one changed byte.
    Edid::writeTiming(t, good);
    QByteArray brokenHeader = good;
    brokenHeader[0] = 1;
    QByteArray brokenSum = good;
    brokenSum[255] = char(brokenSum.at(255) + 1);
    QTest::newRow("256 bytes") << good << true << "";
    // One byte beyond the block is tolerated and dropped; two are refused.
    QTest::newRow("257 bytes") << good + QByteArray(1, '\x7f') << true << "";
    QTest::newRow("255 bytes") << good.left(255) << false << "EDID Data error!!!";
    QTest::newRow("258 bytes") << good + QByteArray(2, '\0') << false << "EDID Data error!!!";
    QTest::newRow("broken header") << brokenHeader << false << "damaged";
    QTest::newRow("broken checksum") << brokenSum << false << "damaged";
}

void TestEdid::loadFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loaded);
    QFETCH(QString, message);
    QVERIFY(root->write("edid.bin", content));
    BoxWatcher boxes(true);
    CFGconfigEDID d;
    d.setInputInfoInit(1);
    d.setFileChooser([&](QWidget *) { return root->filePath("edid.bin"); });
    // Taken before the click, to show that a refused file changes neither the block nor the
    // fields.
    const QByteArray before = d.edidBlock();
    const int shownBefore = spin(d, "spinHActive")->value();
    d.findChild<QPushButton *>("pbtLoadEdid")->click();
    if (loaded) {
        QCOMPARE(boxes.boxes, QStringList());
        QCOMPARE(d.edidBlock(), content.left(256));
        QCOMPARE(spin(d, "spinHActive")->value(), 1920);
        QCOMPARE(spin(d, "spinVActive")->value(), 1080);
        QCOMPARE(d.timing().pixelClock, 14850);
    } else {
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY2(boxes.boxes.first().contains(message), qPrintable(boxes.boxes.first()));
        QCOMPARE(d.edidBlock(), before);
        QCOMPARE(spin(d, "spinHActive")->value(), shownBefore);
    }
    // No file chosen: nothing at all.
    d.setFileChooser([](QWidget *) { return QString(); });
    const QByteArray now = d.edidBlock();
    d.findChild<QPushButton *>("pbtLoadEdid")->click();
    QCOMPARE(d.edidBlock(), now);
}

void TestEdid::writeUploadsTheBlock()
{
    InputInfo in = Globals::getInputInfo(0, 2);
    // Board 6 must show up as device byte 7 in the frames.
    in.boardID = 6;
    Globals::setInputInfoItem(0, 2, in);
    CFGconfigEDID d;
    QStringList notices;
    d.setNotice([&](const QString &title, const QString &text) { notices << title + " | " + text; });
    d.setInputInfoInit(2);
    // Basic mode shows only the active pixels; editing them sets blanking and totals.
    QVERIFY(spin(d, "spinHTotal")->isHidden());
    QVERIFY(!spin(d, "spinHActive")->isHidden());
    spin(d, "spinHActive")->setValue(1920);
    // QSpinBox does not send editingFinished for setValue(), and the dialog works out blanking and
    // totals on that signal.
    emit spin(d, "spinHActive")->editingFinished();
    spin(d, "spinVActive")->setValue(1080);
    emit spin(d, "spinVActive")->editingFinished();
    // Basic mode adds a fixed blanking: 1920 + 260 = 2180 and 1080 + 40 = 1120.
    QCOMPARE(spin(d, "spinHTotal")->value(), 2180);
    QCOMPARE(spin(d, "spinVBlanking")->value(), 40);
    d.findChild<QPushButton *>("pbtOK")->click();

    const QList<QByteArray> sent = BuilderTable::takeOutgoing();
    QCOMPARE(sent.size(), 34);
    // The dialog keeps the block it sent, so the expected frames can be built from it afterwards.
    QCOMPARE(sent, Edid::uploadFrames(6, d.edidBlock()));
    QCOMPARE(quint8(sent.first().at(4)), quint8(7));
    const InputResolutionInfo written = Edid::readTiming(d.edidBlock());
    QCOMPARE(written.hActive, 1920);
    QCOMPARE(written.hBlanking, 260);
    QCOMPARE(written.vBlanking, 40);
    // 2180 * 1120 * 60 / 10000, rounded down.
    QCOMPARE(written.pixelClock, 14649);
    // The input's sync values are kept: offset = start - width.
    QCOMPARE(written.hStart, in.resolution.hStart);
    QCOMPARE(written.vSync, in.resolution.vSync);
    // Told once the frames have left the link's queue (taken here).
    QTRY_COMPARE(notices.size(), 1);
    QVERIFY(notices.first().startsWith("Point | EDID Write successfully!"));
    // Written twice: two whole uploads.
    d.findChild<QPushButton *>("pbtOK")->click();
    QCOMPARE(BuilderTable::takeOutgoing().size(), 34);
}

// Without a notice of the test's own, the success is told in the program's box, with its one
// confirm button.
void TestEdid::successNoticeIsTheProgramsBox()
{
    CFGconfigEDID d;
    d.setInputInfoInit(0);
    // Records each dialog shown over the EDID dialog (its class, message and the box buttons it
    // shows) and closes it.
    struct Shown : QObject
    {
        QStringList seen;
        // Watches from the application object and so sees events of many objects; it acts on the
        // first Show of a QDialog. It returns false throughout, so the events still reach their
        // receivers.
        bool eventFilter(QObject *o, QEvent *e) override
        {
            auto *box = qobject_cast<QDialog *>(o);
            // The property marks a dialog already recorded, so a second Show does not add it
            // twice.
            if (!box || e->type() != QEvent::Show || box->property("shownSeen").toBool())
                return false;
            box->setProperty("shownSeen", true);
            QStringList buttons;
            for (const QPushButton *b : box->findChildren<QPushButton *>()) {
                // Buttons hidden inside the box are left out, so the result lists what the user
                // could press.
                if (b->isVisibleTo(box) && b->objectName().startsWith(QLatin1String("btnMsg")))
                    buttons << b->objectName();
            }
            const auto *text = box->findChild<QLabel *>(QStringLiteral("lblMessage"));
            seen << QStringList{QString::fromLatin1(box->metaObject()->className()), text ? text->text() : QString(),
                                buttons.join(QLatin1Char(','))}
                        .join(QLatin1String(" | "));
            // Closing is put off until the Show event has been handled. With the box as context,
            // the call is dropped if the box is gone by then.
            QTimer::singleShot(0, box, [box] { box->reject(); });
            return false;
        }
    } shown;
    qApp->installEventFilter(&shown);
    d.findChild<QPushButton *>("pbtOK")->click();
    // Emptying the queue is what lets the notice appear, so this has to come before the wait
    // below.
    QCOMPARE(BuilderTable::takeOutgoing().size(), 34);
    QTRY_VERIFY(!shown.seen.isEmpty());
    qApp->removeEventFilter(&shown);
    QCOMPARE(shown.seen, QStringList{"YZK_MsgBox | EDID Write successfully! Please unplug and plug the source once to "
                                     "re-identify! ! ! | btnMsgComfirm"});
}

void TestEdid::writeDefaultBlockReplacesItsClock()
{
    CFGconfigEDID d;
    d.setNotice([](const QString &, const QString &) {});
    d.setInputInfoInit(0);
    d.findChild<QPushButton *>("pbtDefaultEdid")->click();
    QCOMPARE(spin(d, "spinHTotal")->value(), 4140);
    d.findChild<QPushButton *>("pbtOK")->click();
    const QByteArray b = d.edidBlock();
    // Write replaces the block's own clock 26950 with the basic one for 4140 x 2195, which is
    // 26626 = 0x6802, stored low byte first.
    QCOMPARE(b.mid(54, 2), QByteArray::fromHex("0268"));
    // The two clock bytes fall from 0x46 + 0x69 = 175 to 0x02 + 0x68 = 106. The checksum makes up
    // the 69: 0xCB + 69 = 272, which leaves 0x10.
    QCOMPARE(quint8(b.at(127)), quint8(0x10));
    QCOMPARE(b.mid(56, 10), Edid::defaultBlock().mid(56, 10));
    QCOMPARE(BuilderTable::takeOutgoing().size(), 34);
}

void TestEdid::writeRefusals_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("emptyTiming");
    QTest::addColumn<QString>("message");
    // Without a chosen link (the demonstration) Write keeps the timing instead.
    QTest::newRow("chosen link down") << false << false << false << "Communication disconnection";
    QTest::newRow("sending locked") << true << true << false << "not connected";
    QTest::newRow("totals of 0") << true << false << true << "no pixels";
}

// Each reason must refuse the write as a whole: one box, no notice, an empty queue and an
// unchanged block.
void TestEdid::writeRefusals()
{
    QFETCH(bool, linked);
    QFETCH(bool, locked);
    QFETCH(bool, emptyTiming);
    QFETCH(QString, message);
    if (emptyTiming) {
        InputInfo in = Globals::getInputInfo(0, 0);
        in.resolution = timing({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        Globals::setInputInfoItem(0, 0, in);
    }
    if (!linked) {
        Commandlayer::setLinkState(LinkDisconnected);
        // Chosen and disconnected together make the link count as down; a link that was not chosen
        // would be the demonstration.
        LinkReach::setChosen(true);
    }
    if (locked)
        Commandlayer::lockSendCommand();
    BoxWatcher boxes(true);
    CFGconfigEDID d;
    int notices = 0;
    d.setNotice([&](const QString &, const QString &) { ++notices; });
    d.setInputInfoInit(0);
    const QByteArray before = d.edidBlock();
    d.findChild<QPushButton *>("pbtOK")->click();
    // Lock and link choice outlive the dialog, so they are undone before the comparisons, which
    // return from the function on failure.
    Commandlayer::unlockSendCommand();
    LinkReach::reset();
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>());
    QCOMPARE(notices, 0);
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY2(boxes.boxes.first().contains(message), qPrintable(boxes.boxes.first()));
    QCOMPARE(d.edidBlock(), before);
    Commandlayer::setLinkState(LinkNetwork);
}

void TestEdid::exitStoresOnlyTheTiming()
{
    CFGconfigEDID d;
    d.setNotice([](const QString &, const QString &) {});
    d.setInputInfoInit(3);
    spin(d, "spinHActive")->setValue(1280);
    emit spin(d, "spinHActive")->editingFinished();
    d.findChild<QPushButton *>("pbtOK")->click();
    // Meanwhile an answer renamed the input; the exit keeps that.
    InputInfo renamed = Globals::getInputInfo(0, 3);
    renamed.name = "renamed meanwhile";
    Globals::setInputInfoItem(0, 3, renamed);
    // Write sent the block but did not touch the store; the input still has its old width until
    // the exit.
    QCOMPARE(Globals::getInputInfo(0, 3).resolution.hActive, 3840);
    d.findChild<QPushButton *>("btnExit")->click();
    // The exit puts the timing into the record as it stands now, not into the copy read when the
    // dialog opened, so the new name is kept. The total is 1280 + 260 = 1540.
    QCOMPARE(Globals::getInputInfo(0, 3).resolution.hActive, 1280);
    QCOMPARE(Globals::getInputInfo(0, 3).resolution.hTotal, 1540);
    QCOMPARE(Globals::getInputInfo(0, 3).name, QString("renamed meanwhile"));

    // No input chosen: the exit writes nothing.
    const auto before = StoreSnapshot::take();
    CFGconfigEDID none;
    // Position 99 is past the wall's inputs, so the dialog holds -1, and the exit must leave the
    // whole store as the snapshot has it.
    none.setInputInfoInit(99);
    QCOMPARE(none.input(), -1);
    none.findChild<QPushButton *>("btnExit")->click();
    QCOMPARE(StoreSnapshot::differences(before, StoreSnapshot::take()), QStringList());
}

QTEST_MAIN(TestEdid)
#include "tst_edid.moc"
