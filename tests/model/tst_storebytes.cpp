#include <QtTest>

#include "model/backupfile.h"
#include "model/globals.h"
#include "model/streamutil.h"
#include "tests/support/storesnapshot.h"

// The whole store as one backup stream, against a backup file written by the field-by-field
// stream code before records were written and read as blocks (data/store-fields.datbak): the
// same store must give the same bytes, and the old file must load and write back unchanged.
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

QList<StoreWinInfo> windows(int count, int seed)
{
    QList<StoreWinInfo> list;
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

QByteArray fixture()
{
    QFile f(QFINDTESTDATA("data/store-fields.datbak"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestStoreBytes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameBytesAsFieldByField();
    void oldFileLoadsAndWritesBack();
    void cutFileIsRefused();
};

void TestStoreBytes::sameBytesAsFieldByField()
{
    const QByteArray old = fixture();
    QVERIFY(!old.isEmpty());
    const QByteArray now = written(sampleBackup());
    QCOMPARE(now.size(), old.size());
    int at = 0;
    while (at < now.size() && now.at(at) == old.at(at))
        ++at;
    QVERIFY2(now == old, qPrintable(QStringLiteral("first difference at byte %1").arg(at)));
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
    QVERIFY(written(d) == old);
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

QTEST_GUILESS_MAIN(TestStoreBytes)
#include "tst_storebytes.moc"
