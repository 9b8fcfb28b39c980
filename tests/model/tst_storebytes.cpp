#include <QDataStream>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>

#include "model/backupfile.h"
#include "model/chunkedfile.h"
#include "model/globals.h"
#include "model/modeinfo.h"
#include "model/safefile.h"
#include "model/statefiles.h"
#include "model/streamutil.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

// The whole store as one backup stream, against a backup file written by the field-by-field
// stream code before records were written and read as blocks (data/store-fields.datbak): the
// same store must give the same bytes, and the old file must load and write back unchanged.
// The configuration file and the wall-scene file written from that store by the code before
// window lists were decoded in place (data/store-config.data, data/store-scenes.mode) load
// through the program's file readers and write back unchanged; streams on a file device, which
// are read record by record, give the same records and the same refusals as streams in memory.
namespace {

WindowInfo window(int n)
{
    WindowInfo w;
    w.inputINdex = n % 9;
    w.winId = n + 1;
    w.lock = n % 2;
    w.winFlagB = n % 3 == 0;
    w.winFlagC = n % 5 == 0;
    w.cbdState = n % 4 == 1;
    w.infoState = n % 3 == 1;
    w.cbdIndex = n % 4 - 1;
    w.subChannel = n % 7 - 1;
    w.winRect = QRect(n * 37 - 500, -n * 11, 320 + n, 180 + n);
    w.rectB = QRect(n, n + 1, 1920, 1080);
    w.rectC = n % 2 ? QRect() : QRect(-7680, -2160, 7680 * 2, 2160 * 2);
    w.rectD = QRect(QPoint(n, 2), QPoint(n - 5, 1)); // not normalized
    w.winParam = n % 6 - 1;
    w.preview = n % 2 == 0;
    w.switcherState = n % 7 == 3;
    w.switcherIndex = n % 5 - 1;
    w.splitMode = n % 4;
    return w;
}

SubWindowInfo child(int n, int k)
{
    SubWindowInfo c;
    c.subParam = n * 10 + k;
    c.sourceInput = k;
    c.childIndex = k;
    c.parentId = n + 1;
    c.subFlagA = k == 1;
    c.subFlagB = k == 2;
    c.subFlagC = k == 0;
    c.subChannel = k - 1;
    c.requestRect = QRect(k * 40, 0, 40, 30);
    c.childRect = QRect(k * 960, k * 540, 960, 540);
    c.subRectC = QRect(1, 2, 3, 4);
    c.subRectD = QRect();
    c.subParam2 = -k;
    return c;
}

StoreWinList windows(int count, int seed)
{
    StoreWinList list;
    for (int i = 0; i < count; ++i) {
        StoreWinInfo s;
        s.winInfo = window(seed + i);
        for (int k = 0; k < (seed + i) % 4; ++k)
            s.subWinList << child(seed + i, k);
        list << s;
    }
    return list;
}

// A two-wall store with windows, children and scenes; the accounts carry fixed hash texts.
BackupFile::BackupData sampleBackup()
{
    StoreSnapshot::clearStore();
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
    for (int w = 0; w < Globals::spliceNumber + 2; ++w) {
        WallInfo wall = Globals::getWallInfo(w);
        wall.winList = windows(5 + w * 3, w * 17);
        Globals::setWallInfo(wall, w);
    }
    // The fixture's inputs carry board class 0; the sample keeps that whatever the defaults say.
    for (int w = 0; w < Globals::wallInputList.size(); ++w) {
        for (int i = 0; i < Globals::getInputInfoLenght(w); ++i) {
            InputInfo in = Globals::getInputInfo(w, i);
            in.type = 0;
            Globals::setInputInfoItem(w, i, in);
        }
    }
    BackupFile::BackupData d;
    d.work = StateFiles::WorkInfoData::fromStore();
    d.spliceNumber = Globals::spliceNumber;
    for (int w = 0; w < Globals::spliceNumber; ++w) {
        QList<ModeInfo> scenes;
        for (int n = 1; n <= 3; ++n) {
            ModeInfo m;
            m.number = n;
            m.name = n == 2 ? QStringLiteral("场景 %1").arg(n) : QStringLiteral("Scene %1").arg(n);
            m.picPath = n == 3 ? QString() : QStringLiteral("/AppInfo/Snapshoot/%1_%2.png").arg(w).arg(n);
            m.winList = windows(n * 6, w * 100 + n);
            StreamDecInfo dec;
            dec.inputIndex = n;
            dec.splitMode = n % 2;
            m.decList << dec;
            scenes << m;
        }
        d.scenes << scenes;
    }
    for (int i = 0; i < 2; ++i) {
        Permission p;
        p.level = i + 1;
        p.creator = QStringLiteral("super");
        p.userName = QStringLiteral("user%1").arg(i);
        p.password = QStringLiteral("pbkdf2$1000$c2FsdA==$aGFzaGhhc2hoYXNo%1").arg(i);
        p.machine.CBDConfig = i == 0;
        p.wallRights = {WallPermission::all(true), WallPermission::all(i == 0)};
        d.users << p;
    }
    return d;
}

QByteArray written(const BackupFile::BackupData &d)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    StreamUtil::prepare(s);
    BackupFile::write(s, d);
    return bytes;
}

// The record of the walls read from a processor that follows the accounts of a backup.
QByteArray readWallsRecord(const QList<int> &walls)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    StreamUtil::prepare(s);
    s << quint32(0x57524431) << qint32(walls.size());
    for (int wall : walls)
        s << qint32(wall);
    return bytes;
}

QByteArray fixture(const char *name = "data/store-fields.datbak")
{
    QFile f(QFINDTESTDATA(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray writtenScenes(const QList<QList<ModeInfo>> &walls)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    StreamUtil::prepare(s);
    SceneLists::writeAllWalls(s, walls);
    return bytes;
}

// Reads scene lists from `bytes` through a stream in memory or on a file device; returns the
// stream status. `walls` is left as it was unless everything was read.
QDataStream::Status readScenes(const QByteArray &bytes, bool onFile, QList<QList<ModeInfo>> &walls)
{
    if (!onFile) {
        QDataStream s(bytes);
        StreamUtil::prepare(s);
        SceneLists::readAllWalls(s, walls);
        return s.status();
    }
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.seek(0))
        return QDataStream::WriteFailed;
    QDataStream s(&file);
    StreamUtil::prepare(s);
    SceneLists::readAllWalls(s, walls);
    return s.status();
}

} // namespace

class TestStoreBytes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameBytesAsFieldByField();
    void oldFileLoadsAndWritesBack();
    void cutFileIsRefused();
    void oldFilesLoadAndWriteBack();
    void memoryAndFileStreamsAgree();
    void damagedSceneFile_data();
    void damagedSceneFile();
    void largeFileAcrossChunks();
};

void TestStoreBytes::sameBytesAsFieldByField()
{
    const QByteArray old = fixture();
    QVERIFY(!old.isEmpty());
    // The same bytes, then the record of the walls read (none here).
    const QByteArray expected = old + readWallsRecord({});
    const QByteArray now = written(sampleBackup());
    QCOMPARE(now.size(), expected.size());
    int at = 0;
    while (at < now.size() && now.at(at) == expected.at(at))
        ++at;
    QVERIFY2(now == expected, qPrintable(QStringLiteral("first difference at byte %1").arg(at)));
}

void TestStoreBytes::oldFileLoadsAndWritesBack()
{
    const QByteArray old = fixture();
    QDataStream s(old);
    StreamUtil::prepare(s);
    BackupFile::BackupData d;
    QVERIFY(BackupFile::read(s, d));
    QVERIFY(s.atEnd());
    QCOMPARE(BackupFile::shapeProblem(d), QString());
    QCOMPARE(d.scenes.size(), 2);
    QCOMPARE(d.scenes.at(1).at(1).name, QStringLiteral("场景 2"));
    const StoreWinInfo &w = d.scenes.at(1).at(2).winList.at(4);
    QCOMPARE(w.winInfo.winRect, window(107).winRect);
    QCOMPARE(w.subWinList.size(), 107 % 4);
    QCOMPARE(w.subWinList.at(2).childRect, child(107, 2).childRect);
    QCOMPARE(d.work.walls.at(3).winList.size(), 14);
    QCOMPARE(d.users.at(1).password, QStringLiteral("pbkdf2$1000$c2FsdA==$aGFzaGhhc2hoYXNo1"));
    // Written before the record existed: every wall counts as read, and is written so.
    QCOMPARE(d.readWalls, (QSet<int>{0, 1}));
    QVERIFY(written(d) == old + readWallsRecord({0, 1}));
}

// A file cut inside a window record, a child or a count: nothing taken, the stream not Ok.
void TestStoreBytes::cutFileIsRefused()
{
    const QByteArray old = fixture();
    QVERIFY(old.size() > 4000);
    for (int cut : {old.size() - 1, old.size() - 50, old.size() - 99, old.size() / 2, old.size() / 2 + 3, 3000, 1}) {
        QDataStream s(old.left(cut));
        StreamUtil::prepare(s);
        BackupFile::BackupData d;
        d.spliceNumber = 77;
        QVERIFY2(!BackupFile::read(s, d), qPrintable(QString::number(cut)));
        QCOMPARE(s.status(), QDataStream::ReadPastEnd);
        QCOMPARE(d.spliceNumber, 77);
    }
}

void TestStoreBytes::oldFilesLoadAndWriteBack()
{
    TempProgramRoot root;
    QVERIFY(root.isValid());
    StoreSnapshot::clearStore();
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);

    const QByteArray config = fixture("data/store-config.data");
    QVERIFY(!config.isEmpty());
    QVERIFY(root.write("AppInfo/AppConfigInfo.data", config));
    QVERIFY(Globals::loadWorkInfo(false));
    QCOMPARE(Globals::workinfo.size(), 4);
    QCOMPARE(Globals::workinfo.at(3).winList.size(), 14);
    QCOMPARE(Globals::workinfo.at(1).winList.at(5).subWinList.size(), (17 + 5) % 4);
    QCOMPARE(Globals::workinfo.at(1).winList.at(5).winInfo.rectD, window(17 + 5).rectD);
    QVERIFY(root.write("AppInfo/AppConfigInfo.data", QByteArray()));
    Globals::saveWorkInfo();
    QVERIFY(root.read("AppInfo/AppConfigInfo.data") == config);

    const QByteArray scenes = fixture("data/store-scenes.mode");
    QVERIFY(!scenes.isEmpty());
    QVERIFY(root.write("scenes.mode", scenes));
    QList<QList<ModeInfo>> walls;
    QCOMPARE(SafeFile::readStream(root.filePath("scenes.mode"),
                                  [&walls](QDataStream &in) { SceneLists::readAllWalls(in, walls); }, "test",
                                  QString()),
             SafeFile::ReadResult::Ok);
    QCOMPARE(walls.size(), 2);
    QCOMPARE(walls.at(1).at(2).winList.size(), 18);
    QVERIFY(SafeFile::writeStream(root.filePath("scenes.mode"),
                                  [&walls](QDataStream &out) { SceneLists::writeAllWalls(out, walls); }, "test",
                                  QString()));
    QVERIFY(root.read("scenes.mode") == scenes);
}

void TestStoreBytes::memoryAndFileStreamsAgree()
{
    const QByteArray scenes = fixture("data/store-scenes.mode");
    QList<QList<ModeInfo>> inMemory, onFile;
    QCOMPARE(readScenes(scenes, false, inMemory), QDataStream::Ok);
    QCOMPARE(readScenes(scenes, true, onFile), QDataStream::Ok);
    QVERIFY(writtenScenes(inMemory) == scenes);
    QVERIFY(writtenScenes(onFile) == scenes);
}

// Offsets in data/store-scenes.mode: wall 0, scene 1 ("Scene 1") keeps its window count at 30,
// its first window from 34 and that window's child count (1) at 133.
void TestStoreBytes::damagedSceneFile_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<int>("status");
    QTest::newRow("window count above the limit") << 30 << quint32(StreamUtil::kMaxListCount + 1)
                                                  << int(QDataStream::ReadCorruptData);
    QTest::newRow("window count past the end") << 30 << quint32(60000) << -1;
    QTest::newRow("window count largest") << 30 << quint32(0xffffffff) << int(QDataStream::ReadCorruptData);
    QTest::newRow("one window more than stored") << 30 << quint32(7) << -1; // whatever follows, read as a window
    QTest::newRow("child count above the limit") << 133 << quint32(StreamUtil::kMaxListCount + 1)
                                                 << int(QDataStream::ReadCorruptData);
    QTest::newRow("child count past the end") << 133 << quint32(1000) << int(QDataStream::ReadPastEnd);
    QTest::newRow("file cut everywhere") << -1 << quint32(0) << int(QDataStream::ReadPastEnd);
}

// A damaged count or a cut file leaves the lists as they were and the stream not Ok, with the
// same status whether the stream reads from memory or from a file.
void TestStoreBytes::damagedSceneFile()
{
    QFETCH(int, at);
    QFETCH(quint32, value);
    QFETCH(int, status);
    const QByteArray good = fixture("data/store-scenes.mode");
    QVERIFY(good.size() > 200);
    QCOMPARE(qFromBigEndian<quint32>(good.constData() + 30), quint32(6));
    QCOMPARE(qFromBigEndian<quint32>(good.constData() + 133), quint32(1));
    QList<QByteArray> files;
    if (at >= 0) {
        QByteArray bad = good;
        qToBigEndian(value, bad.data() + at);
        files << bad;
    } else {
        for (int cut = 0; cut < good.size(); cut += cut < 400 ? 1 : 37)
            files << good.left(cut);
    }
    const QList<QList<ModeInfo>> before = {{ModeInfo()}};
    for (const QByteArray &bytes : files) {
        int inMemory = -1;
        for (const bool onFile : {false, true}) {
            QList<QList<ModeInfo>> walls = before;
            const QDataStream::Status got = readScenes(bytes, onFile, walls);
            if (!onFile)
                inMemory = got;
            QVERIFY(got != QDataStream::Ok);
            QVERIFY2(got == (status >= 0 ? status : inMemory), qPrintable(QStringLiteral("%1 bytes, on file %2: status %3")
                                                   .arg(bytes.size()).arg(onFile).arg(int(got))));
            QCOMPARE(walls.size(), 1);
            QCOMPARE(walls.at(0).size(), 1);
            QCOMPARE(walls.at(0).at(0).winList.size(), 0);
        }
    }
}

// A scene file of several read chunks: records cross the chunks' borders; a file cut in its
// second chunk is refused and leaves the lists as they were.
void TestStoreBytes::largeFileAcrossChunks()
{
    TempProgramRoot root;
    QList<QList<ModeInfo>> walls;
    for (int w = 0; w < 3; ++w) {
        QList<ModeInfo> scenes;
        for (int n = 1; n <= 9; ++n) {
            ModeInfo m;
            m.number = n;
            m.name = QStringLiteral("Scene %1").arg(n);
            m.winList = windows(1000 + n, w * 1000 + n);
            scenes << m;
        }
        walls << scenes;
    }
    const QByteArray bytes = writtenScenes(walls);
    QVERIFY(bytes.size() > 2 * ChunkedFile::kChunk + 100000);
    const auto load = [&root](const QByteArray &file, QList<QList<ModeInfo>> &lists) {
        root.write("scenes.mode", file);
        return SafeFile::readStream(root.filePath("scenes.mode"),
                                    [&lists](QDataStream &in) { SceneLists::readAllWalls(in, lists); }, "test",
                                    QString(), SafeFile::Trailing::Refuse, SafeFile::OnDamage::Leave);
    };
    QList<QList<ModeInfo>> read;
    QCOMPARE(load(bytes, read), SafeFile::ReadResult::Ok);
    QVERIFY(writtenScenes(read) == bytes);
    for (const qint64 cut : {ChunkedFile::kChunk + 1, ChunkedFile::kChunk + 50, ChunkedFile::kChunk + 1000}) {
        QList<QList<ModeInfo>> lists = {{ModeInfo()}};
        QCOMPARE(load(bytes.left(int(cut)), lists), SafeFile::ReadResult::Bad);
        QCOMPARE(lists.size(), 1);
    }
}

QTEST_GUILESS_MAIN(TestStoreBytes)
#include "tst_storebytes.moc"
