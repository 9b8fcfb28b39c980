/*
 * Builds sample scenes from plain numbers and checks how they are written to and read from a
 * QDataStream. The data functions turn the samples into rows that pair bytes with a reader, whose
 * target is filled beforehand, and with the field texts expected afterwards. Rows for single
 * records use columns set up by the RecordStream helpers. The nested list of all walls has its own
 * columns, and allWalls() reads it and compares return value, stream status and contents.
 */
#include <QDataStream>
#include <QTest>

#include "model/modeinfo.h"
#include "tests/support/bytebuilder.h"
#include "tests/support/recordstream.h"

using RecordStream::readerInto;

// The nested list serves as a test column, and QTest::addColumn() needs its type known to the
// meta-type system.
Q_DECLARE_METATYPE(QList<QList<ModeInfo>>)

namespace {

// Even ids get one sub-window and odd ids none, so two consecutive ids cover both forms: id 6 has
// a child with parentId 6, id 7 has an empty list.
StoreWinInfo sampleStored(int id)
{
    StoreWinInfo w;
    w.winInfo.winId = id;
    w.winInfo.inputINdex = id + 1;
    w.winInfo.winRect = QRect(10 * id, 0, 640, 360);
    if (id % 2 == 0) {
        SubWindowInfo c;
        c.childIndex = 1;
        c.parentId = id;
        c.childRect = QRect(0, 0, 960, 540);
        w.subWinList << c;
    }
    return w;
}

StreamDecInfo sampleDecoder(int input)
{
    StreamDecInfo d;
    d.inputIndex = input;
    d.splitMode = 1;
    IPCStreamInfo slot;
    slot.url = QStringLiteral("rtsp://127.0.0.1:8554/cam%1").arg(input);
    slot.streamName = QStringLiteral("cam");
    slot.streamParamA = 2;
    slot.streamParamB = 3;
    // The second slot keeps its defaults, which the layout row expects as two null strings
    // followed by -1 and 0.
    d.streams << slot << IPCStreamInfo();
    return d;
}

// Window ids are 2n and 2n+1, so scenes with different numbers share none: scene 1 holds windows 2
// and 3, scene 2 holds 4 and 5.
ModeInfo sampleMode(int number)
{
    ModeInfo m;
    m.name = QStringLiteral("Scene %1").arg(number);
    m.number = number;
    m.picPath = QStringLiteral("/AppInfo/Snapshoot/%1.png").arg(number);
    m.winList << sampleStored(2 * number) << sampleStored(2 * number + 1);
    m.decList << sampleDecoder(number);
    return m;
}

ExternModeInfo sampleExternMode()
{
    ExternModeInfo m;
    m.name = QStringLiteral("Matrix scene");
    m.number = 4;
    m.picPath = QStringLiteral("/AppInfo/Snapshoot/m4.png");
    ExternInfo out;
    out.name = QStringLiteral("Out 1");
    out.extIndex = 1;
    out.rect = QRect(0, 0, 100, 50);
    m.outputs << out << ExternInfo();
    return m;
}

QByteArray allWallsBytes(const QList<QList<ModeInfo>> &walls)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    // Must come before the first write; allWalls() prepares its reading stream with the same call,
    // so both sides use the same settings.
    StreamUtil::prepare(s);
    SceneLists::writeAllWalls(s, walls);
    return b;
}

// Flattens the nested lists into texts for comparison. The count lines keep the boundaries
// visible: without them {{a}, {}} and {{}, {a}} would give the same list.
QStringList fieldsOf(const QList<QList<ModeInfo>> &walls)
{
    QStringList out;
    out << QStringLiteral("walls=%1").arg(walls.size());
    for (int w = 0; w < walls.size(); ++w) {
        out << QStringLiteral("wall %1 scenes=%2").arg(w).arg(walls.at(w).size());
        for (const ModeInfo &m : walls.at(w))
            out << RecordFields::of(m);
    }
    return out;
}

} // namespace

// For streamLayout, roundTrip and badInput only the data functions are declared here. Qt Test
// pairs them with test slots by name, so those slots have to come from the base class.
class TestModeInfo : public RecordStreamTest
{
    Q_OBJECT
private Q_SLOTS:
    void streamLayout_data();
    void roundTrip_data();
    void badInput_data();
    void allWalls_data();
    void allWalls();
};

// Window and output entries have their own layout tests; here they are taken as written.
void TestModeInfo::streamLayout_data()
{
    RecordStream::layoutColumns();

    const ModeInfo mode = sampleMode(3);
    // The windows come before the picture path and the decoders after it. The decoder entry is
    // inputIndex 3 and splitMode 1, then a count of two slots.
    QTest::newRow("scene")
        << streamBytes(mode)
        << ByteBuilder()
               .i32(3).str(QStringLiteral("Scene 3"))
               .u32(2).raw(streamBytes(sampleStored(6))).raw(streamBytes(sampleStored(7)))
               .str(QStringLiteral("/AppInfo/Snapshoot/3.png"))
               .u32(1).ints({3, 1})
               .u32(2).str(QStringLiteral("rtsp://127.0.0.1:8554/cam3")).str(QStringLiteral("cam")).ints({2, 3})
               .str(QString()).str(QString()).ints({-1, 0})
               .bytes()
        << readerInto(ModeInfo()) << RecordFields::of(mode);
    // The target starts as a full scene, so the read has to clear its windows and decoders to
    // match.
    QTest::newRow("empty scene") << streamBytes(ModeInfo())
                                 << ByteBuilder().i32(0).str(QString()).u32(0).str(QString()).u32(0).bytes()
                                 << readerInto(sampleMode(1)) << RecordFields::of(ModeInfo());

    const ExternModeInfo ext = sampleExternMode();
    QTest::newRow("external scene")
        << streamBytes(ext)
        << ByteBuilder()
               .i32(4).str(QStringLiteral("Matrix scene"))
               .u32(2).raw(streamBytes(ext.outputs.at(0))).raw(streamBytes(ext.outputs.at(1)))
               .str(QStringLiteral("/AppInfo/Snapshoot/m4.png"))
               .bytes()
        << readerInto(ExternModeInfo()) << RecordFields::of(ext);
}

void TestModeInfo::roundTrip_data()
{
    RecordStream::roundTripColumns();

    QTest::newRow("scene") << streamBytes(sampleMode(2)) << readerInto(ModeInfo()) << RecordFields::of(sampleMode(2));
    // Reading replaces the windows and decoders the target held.
    ModeInfo bare;
    // Empty but not null: QDataStream writes a null string and an empty one differently.
    bare.name = QStringLiteral("");
    bare.number = -1;
    QTest::newRow("bare scene over a full one") << streamBytes(bare) << readerInto(sampleMode(5))
                                                << RecordFields::of(bare);
    QTest::newRow("external scene") << streamBytes(sampleExternMode()) << readerInto(ExternModeInfo())
                                    << RecordFields::of(sampleExternMode());
    QTest::newRow("empty external scene") << streamBytes(ExternModeInfo()) << readerInto(sampleExternMode())
                                          << RecordFields::of(ExternModeInfo());
}

void TestModeInfo::badInput_data()
{
    RecordStream::badInputColumns();

    // Differs from the scene in the bytes, so a field assigned before the read fails would show.
    const ModeInfo target = sampleMode(7);
    const QByteArray mode = streamBytes(sampleMode(1));
    QTest::newRow("scene, empty") << QByteArray() << readerInto(target) << RecordFields::of(target);
    // Number (4 bytes), name (4 + 14) and window count (4) take 26 bytes, so the cut falls 14
    // bytes into the first window.
    QTest::newRow("scene, inside a window") << mode.left(40) << readerInto(target) << RecordFields::of(target);
    // The last slot ends in two 4-byte integers; dropping 5 bytes cuts the first of them, after
    // the windows have been read in full.
    QTest::newRow("scene, inside the decoders") << mode.chopped(5) << readerInto(target) << RecordFields::of(target);
    // The count announces 4294967295 windows, but the bytes of only one follow.
    QTest::newRow("scene, huge window count")
        << ByteBuilder().i32(1).str(QStringLiteral("x")).u32(0xFFFFFFFFu).raw(streamBytes(sampleStored(0))).bytes()
        << readerInto(target) << RecordFields::of(target);
    QTest::newRow("external scene, cut") << streamBytes(sampleExternMode()).chopped(1) << readerInto(ExternModeInfo())
                                         << RecordFields::of(ExternModeInfo());
    // Number and name fit both layouts; then windows stand where outputs are expected.
    QTest::newRow("external scene from a scene") << mode << readerInto(sampleExternMode())
                                                 << RecordFields::of(sampleExternMode());
}

// The scenes of all walls: the count of walls, then each wall's counted scene list.
void TestModeInfo::allWalls_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<QList<ModeInfo>>>("expected");

    const QList<QList<ModeInfo>> three = {{sampleMode(1), sampleMode(2)}, {}, {sampleMode(3)}};
    const QByteArray threeBytes = ByteBuilder()
                                      .u32(3)
                                      .u32(2).raw(streamBytes(sampleMode(1))).raw(streamBytes(sampleMode(2)))
                                      .u32(0)
                                      .u32(1).raw(streamBytes(sampleMode(3)))
                                      .bytes();
    // Checks the writer before its layout is used as reader input. On a mismatch QCOMPARE returns,
    // and no row is added.
    QCOMPARE(allWallsBytes(three).toHex(' '), threeBytes.toHex(' '));
    QTest::newRow("three walls, second without scenes") << threeBytes << true << three;
    QTest::newRow("no walls") << ByteBuilder().u32(0).bytes() << true << QList<QList<ModeInfo>>();

    // A failed read leaves what the caller held.
    const QList<QList<ModeInfo>> held = {{sampleMode(9)}};
    QTest::newRow("ends inside a scene") << threeBytes.chopped(3) << false << held;
    // Removes the last scene and the 4-byte scene count before it. The data ends cleanly after the
    // second wall, so only the wall count of 3 shows that something is lacking.
    QTest::newRow("ends before the last wall") << threeBytes.left(threeBytes.size() - 4 - streamBytes(sampleMode(3)).size())
                                               << false << held;
    // This count would turn negative in a signed 32-bit integer.
    QTest::newRow("huge wall count") << ByteBuilder().u32(0x80000000u).u32(0).bytes() << false << held;
    QTest::newRow("huge scene count") << ByteBuilder().u32(1).u32(0xFFFFFFFEu).bytes() << false << held;
}

void TestModeInfo::allWalls()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, ok);
    QFETCH(QList<QList<ModeInfo>>, expected);

    // The same content as the rows' held list: a failed read must leave it, a successful one must
    // replace it.
    QList<QList<ModeInfo>> walls = {{sampleMode(9)}};
    QDataStream s(input);
    StreamUtil::prepare(s);
    QCOMPARE(SceneLists::readAllWalls(s, walls), ok);
    // The return value and the stream status have to agree, on success as on failure.
    QCOMPARE(s.status() == QDataStream::Ok, ok);
    QCOMPARE(fieldsOf(walls), fieldsOf(expected));
}

QTEST_GUILESS_MAIN(TestModeInfo)
#include "tst_modeinfo.moc"
