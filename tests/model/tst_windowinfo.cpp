/*
 * Pins down the stream layout of window records, of the child windows inside them, and of the
 * stored pair made of a window and its child list. Sample records are compared with hand-assembled
 * bytes and then read over targets with other contents, so wrong order and skipped fields show.
 * Damaged input must leave the target unchanged, also when part of a child list was already read.
 * The field order in the stream differs from the order in which the samples are filled, so the
 * byte builders are the reference for it.
 */
#include <QTest>

#include "model/windowinfo.h"
#include "tests/support/bytebuilder.h"
#include "tests/support/recordstream.h"

using RecordStream::readerInto;

namespace {

WindowInfo sampleWindow()
{
    WindowInfo r;
    r.inputINdex = 7;
    r.winId = 8;
    r.lock = true;
    r.winFlagB = false;
    r.winFlagC = true;
    r.cbdState = true;
    r.infoState = true;
    r.cbdIndex = 2;
    r.subChannel = 5;
    // The four rectangles differ by 1 in every component, so taking one for another changes all
    // its numbers.
    r.winRect = QRect(10, 20, 300, 200);
    r.rectB = QRect(11, 21, 301, 201);
    r.rectC = QRect(12, 22, 302, 202);
    r.rectD = QRect(13, 23, 303, 203);
    r.winParam = 9;
    r.preview = false;
    r.switcherState = true;
    r.switcherIndex = 4;
    r.splitMode = 3;
    return r;
}

QByteArray sampleWindowBytes()
{
    // With 4-byte integers, 16-byte rectangles and 1-byte flags the record is 8 + 64 + 4 + 8 + 2 +
    // 4 + 1 + 8 = 99 bytes long. The cuts in badInput_data() are chosen against this layout.
    return ByteBuilder()
        .ints({7, 8})
        .rect(12, 22, 302, 202) // rectC
        .rect(10, 20, 300, 200) // winRect
        .rect(13, 23, 303, 203) // rectD
        .rect(11, 21, 301, 201) // rectB
        .boolean(true).boolean(false).boolean(true).boolean(true)
        .ints({2, 9})           // cbdIndex, winParam
        .boolean(false)            // preview
        .boolean(true)             // infoState
        .i32(5)                 // subChannel
        .boolean(true)             // switcherState
        .ints({4, 3})           // switcherIndex, splitMode
        .bytes();
}

// Builds a child whose values depend on k. The integers lie in blocks of ten, so sourceInput is
// 111 for child 1 and 112 for child 2, and no two fields share a value while k stays below 10.
SubWindowInfo sampleChild(int k)
{
    SubWindowInfo r;
    r.subParam = 100 + k;
    r.sourceInput = 110 + k;
    r.childIndex = 120 + k;
    r.parentId = 130 + k;
    // Child 1 sets only the first of these two flags and child 2 only the second, so the pair
    // together shows a swap.
    r.subFlagA = k == 1;
    r.subFlagB = k == 2;
    r.subFlagC = true;
    r.subChannel = 140 + k;
    // The left edge names the child and the top edge, 1 to 4, names the rectangle, which makes a
    // misplaced one easy to recognise.
    r.requestRect = QRect(k, 1, 40, 30);
    r.childRect = QRect(k, 2, 960, 540);
    r.subRectC = QRect(k, 3, 41, 31);
    r.subRectD = QRect(k, 4, 42, 32);
    r.subParam2 = 150 + k;
    return r;
}

QByteArray sampleChildBytes(int k)
{
    // One child takes 8 + 64 + 3 + 16 = 91 bytes. The first integer set in sampleChild(),
    // subParam, is written only after the flags.
    return ByteBuilder()
        .ints({110 + k, 120 + k})   // sourceInput, childIndex
        .rect(k, 3, 41, 31)         // subRectC
        .rect(k, 1, 40, 30)         // requestRect
        .rect(k, 4, 42, 32)         // subRectD
        .rect(k, 2, 960, 540)       // childRect
        .boolean(k == 1).boolean(k == 2).boolean(true)
        .ints({100 + k, 150 + k, 130 + k, 140 + k}) // subParam, subParam2, parentId, subChannel
        .bytes();
}

StoreWinInfo sampleStored()
{
    StoreWinInfo r;
    r.winInfo = sampleWindow();
    r.subWinList << sampleChild(1) << sampleChild(2);
    return r;
}

} // namespace

// Declares only the row tables. The test functions they feed are inherited, so the slot names have
// to match those functions.
class TestWindowInfo : public RecordStreamTest
{
    Q_OBJECT
private Q_SLOTS:
    void streamLayout_data();
    void roundTrip_data();
    void badInput_data();
};

void TestWindowInfo::streamLayout_data()
{
    RecordStream::layoutColumns();

    QTest::newRow("window") << streamBytes(sampleWindow()) << sampleWindowBytes() << readerInto(WindowInfo())
                            << RecordFields::of(sampleWindow());
    // A new window: null rectangles (0, 0, -1, -1) and the canvas's starting values.
    QTest::newRow("new window") << streamBytes(WindowInfo())
                                << ByteBuilder()
                                       .ints({0, 0}).nullRect().nullRect().nullRect().nullRect()
                                       .boolean(false).boolean(false).boolean(false).boolean(false)
                                       .ints({-1, -1}).boolean(true).boolean(false).i32(-1).boolean(false)
                                       .ints({-1, 0}).bytes()
                                << readerInto(sampleWindow()) << RecordFields::of(WindowInfo());
    QTest::newRow("child") << streamBytes(sampleChild(1)) << sampleChildBytes(1) << readerInto(SubWindowInfo())
                           << RecordFields::of(sampleChild(1));
    // The child count is a 32-bit number between the window and its children. The total is 99 + 4
    // + 2 x 91 = 285 bytes, with the children in list order.
    QTest::newRow("window with two children")
        << streamBytes(sampleStored())
        << ByteBuilder().raw(sampleWindowBytes()).u32(2).raw(sampleChildBytes(1)).raw(sampleChildBytes(2)).bytes()
        << readerInto(StoreWinInfo()) << RecordFields::of(sampleStored());
    StoreWinInfo alone;
    alone.winInfo = sampleWindow();
    QTest::newRow("window without children") << streamBytes(alone)
                                             << ByteBuilder().raw(sampleWindowBytes()).u32(0).bytes()
                                             << readerInto(sampleStored()) << RecordFields::of(alone);
}

void TestWindowInfo::roundTrip_data()
{
    RecordStream::roundTripColumns();

    QTest::newRow("window") << streamBytes(sampleWindow()) << readerInto(WindowInfo()) << RecordFields::of(sampleWindow());
    WindowInfo flags;
    // sampleWindow() leaves winFlagB at its default of false, so this row shows that a true value
    // survives. The other three leading flags are false here and true in the target, which makes
    // all four change on reading.
    flags.winFlagB = true;
    flags.lock = false;
    // The negative origin checks that the coordinates keep their sign.
    flags.winRect = QRect(-100, -50, 1, 1);
    QTest::newRow("window, other flags") << streamBytes(flags) << readerInto(sampleWindow()) << RecordFields::of(flags);
    QTest::newRow("child") << streamBytes(sampleChild(2)) << readerInto(sampleChild(1)) << RecordFields::of(sampleChild(2));
    // Reading replaces the child list; it does not append to it.
    QTest::newRow("stored window") << streamBytes(sampleStored()) << readerInto(sampleStored())
                                   << RecordFields::of(sampleStored());
    QTest::newRow("stored window, no children") << streamBytes(StoreWinInfo()) << readerInto(sampleStored())
                                                << RecordFields::of(StoreWinInfo());
}

// A short or foreign entry leaves the target as it was and the stream not Ok.
void TestWindowInfo::badInput_data()
{
    RecordStream::badInputColumns();

    const QByteArray window = sampleWindowBytes();
    const QByteArray stored = streamBytes(sampleStored());
    // An empty stream fails at the first field, and the target must keep all its sample values.
    QTest::newRow("window, empty") << QByteArray() << readerInto(sampleWindow()) << RecordFields::of(sampleWindow());
    // The two integers and the first rectangle end at byte 24, so the cut falls 6 bytes into the
    // second rectangle.
    QTest::newRow("window, inside the rectangles") << window.left(30) << readerInto(sampleWindow())
                                                   << RecordFields::of(sampleWindow());
    QTest::newRow("window, last byte missing") << window.left(window.size() - 1) << readerInto(WindowInfo())
                                               << RecordFields::of(WindowInfo());
    // The fourth rectangle covers bytes 56 to 71, so 70 bytes stop just 2 short of its end, before
    // any flag.
    QTest::newRow("child, cut") << sampleChildBytes(1).left(70) << readerInto(sampleChild(2))
                                << RecordFields::of(sampleChild(2));
    // The window and the first child are complete, and only the last integer of the second child
    // is cut. The target must still come out as an empty record, without a partial list.
    QTest::newRow("stored, second child cut") << stored.left(stored.size() - 3) << readerInto(StoreWinInfo())
                                              << RecordFields::of(StoreWinInfo());
    // Promises two children and delivers none. The target's own two children must remain, so the
    // list may not be cleared before the new one is complete.
    QTest::newRow("stored, count only") << ByteBuilder().raw(window).u32(2).bytes() << readerInto(sampleStored())
                                        << RecordFields::of(sampleStored());
    // A child count far beyond any wall is refused before a single child is read.
    QTest::newRow("stored, huge child count") << ByteBuilder().raw(window).u32(0xFFFFFFFFu).raw(sampleChildBytes(1)).bytes()
                                              << readerInto(sampleStored()) << RecordFields::of(sampleStored());
}

// Plain records need no GUI, so the tests run under QCoreApplication.
QTEST_GUILESS_MAIN(TestWindowInfo)
#include "tst_windowinfo.moc"
