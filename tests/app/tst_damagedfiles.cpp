// State files that are present but damaged: each is kept beside itself before anything can
// write over it, the operator is told once which one and where its copy is, and the other
// files are left as they were.
#include <QTest>

#include "model/safefile.h"
#include "tests/app/dialogwatch.h"
#include "tests/app/linkedwindow.h"
#include "tests/app/windowfixture.h"
#include "tests/support/tempprogramroot.h"
#include "wall/workarea.h"

#include <QAbstractButton>
#include <QDir>
#include <QMap>
#include <QRandomGenerator>
#include <QSettings>
#include <QTimer>

#include <memory>

namespace {

// A colour no other record holds, to find its bytes in the configuration file.
const QColor kMarkColour(0x12, 0x34, 0x56);

// Nobody but the owner may read or write it.
bool ownerOnly(const QString &path)
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    return QFileInfo::exists(path) && (QFileInfo(path).permissions() & others) == QFile::Permissions();
}

// Readable by all, as a file copied in or made under a common umask.
void makeReadableByAll(const QString &path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

// Shows the window; true once a call queued behind its first show has run: the notice of the
// damaged files, queued at that show, has been told by then, if there was one.
bool shownAndTold(QWidget *window)
{
    window->show();
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    return QTest::qWaitFor([&ran] { return ran; });
}

QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> out;
    for (const QString &name : filesBelow(folder)) {
        QFile f(QDir(folder).filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out.insert(name, f.readAll());
    }
    return out;
}

} // namespace

class tst_DamagedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void damagedFileIsKeptAndTold_data();
    void damagedFileIsKeptAndTold();
    void missingFilesStaySilent();
    void outOfRangeSettingsAreKeptAndTold_data();
    void outOfRangeSettingsAreKeptAndTold();
    void usableNumbersAreKept_data();
    void usableNumbersAreKept();
    void settingsFileIsOwnerOnlyFromItsCreation();

private:
    // The good program folder in root, its settings file with key set to value; that file's path
    // (empty when a file could not be written).
    QString writeGoodFolder(const TempProgramRoot &root, const QString &key, const QString &value) const;

    QMap<QString, QByteArray> good; // a whole program folder written by the program
};

QString tst_DamagedFiles::writeGoodFolder(const TempProgramRoot &root, const QString &key, const QString &value) const
{
    for (auto it = good.constBegin(); it != good.constEnd(); ++it)
        if (!root.write(it.key(), it.value()))
            return QString();
    const QString ini = root.filePath(QStringLiteral("Document/config.ini"));
    QSettings s(ini, QSettings::IniFormat);
    s.setValue(key, value);
    return ini;
}

void tst_DamagedFiles::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    TempProgramRoot root;
    {
        DrivenWindow driven(QStringLiteral("login=user:"));
        Appproject *w = driven.window.get();
        ModeInfo scene;
        scene.number = 1;
        scene.name = QStringLiteral("One");
        w->findChild<WorkArea *>(QStringLiteral("workArea"))->setModelListAdd(scene);
        InputInfo in = Globals::getInputInfo(0, 0);
        in.osdInfo.fontColor = kMarkColour;
        Globals::setInputInfoItem(0, 0, in);
        Globals::savePermissionsInfo();
        w->close();
    }
    SafeFile::takeDamagedFiles();
    good = filesOf(root.path());
    for (const char *name : {"AppInfo/AppConfigInfo.data", "AppInfo/AppPrimitInfo.data", "AppInfo/AppLinkInfo.data",
                             "Document/AppScreenWall.mode", "Document/config.ini"})
        QVERIFY2(good.contains(QLatin1String(name)), name);
}

void tst_DamagedFiles::damagedFileIsKeptAndTold_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");

    QRandomGenerator random(26);
    QByteArray noise(300, Qt::Uninitialized);
    for (char &c : noise)
        c = char(random.bounded(256));

    for (const char *name : {"AppInfo/AppConfigInfo.data", "AppInfo/AppPrimitInfo.data", "AppInfo/AppLinkInfo.data",
                             "Document/AppScreenWall.mode"}) {
        const QByteArray whole = good.value(QLatin1String(name));
        QTest::addRow("%s truncated", name) << name << whole.left(whole.size() / 2);
        QTest::addRow("%s random bytes", name) << name << noise;
        QTest::addRow("%s empty", name) << name << QByteArray();
    }
    // An INI file is damaged where Qt cannot parse it, as when it is cut inside a section
    // name, or where it is not text; most cuts or an empty file still read as INI.
    const QByteArray ini = good.value(QStringLiteral("Document/config.ini"));
    QTest::newRow("config.ini cut inside a section name") << "Document/config.ini"
                                                          << ini.left(ini.lastIndexOf('[') + 3);
    QTest::newRow("config.ini random bytes") << "Document/config.ini" << noise;
    QTest::newRow("config.ini with a zero byte") << "Document/config.ini" << QByteArray(ini).insert(ini.size() / 2, '\0');

    // One byte changed: the marked colour's kind becomes -1, which QColor does not define.
    QByteArray colour = good.value(QStringLiteral("AppInfo/AppConfigInfo.data"));
    const QByteArray mark = QByteArray::fromHex("01ffff121234345656");
    const int at = colour.indexOf(mark);
    if (at >= 0)
        colour[at] = char(0xff);
    QTest::newRow("AppConfigInfo.data colour of kind -1") << "AppInfo/AppConfigInfo.data" << colour;
}

void tst_DamagedFiles::damagedFileIsKeptAndTold()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QVERIFY(bytes != good.value(file));

    TempProgramRoot root;
    for (auto it = good.constBegin(); it != good.constEnd(); ++it)
        QVERIFY(root.write(it.key(), it.value()));
    QVERIFY(root.write(file, bytes));
    makeReadableByAll(root.filePath(file));

    DrivenWindow driven(QStringLiteral("login=user:"));
    DialogWatch watch;
    Appproject *w = driven.window.get();
    w->show();
    QTRY_COMPARE(watch.messages.size(), 1);

    // The copy beside the file holds the damaged bytes.
    const QFileInfo info(root.filePath(file));
    const QStringList copies =
        info.dir().entryList({info.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    const QString copy = info.dir().filePath(copies.first());
    QFile kept(copy);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
    // The copy may hold passwords, whatever the damaged file's own mode.
    QVERIFY(ownerOnly(copy));

    // The operator is told which file and where its copy is, once.
    const QString message = watch.messages.first();
    QVERIFY2(message.contains(QDir::toNativeSeparators(info.filePath())), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(copy)), qPrintable(message));

    // Every other file is as it was.
    const QMap<QString, QByteArray> now = filesOf(root.path());
    for (auto it = good.constBegin(); it != good.constEnd(); ++it) {
        if (it.key() != file)
            QVERIFY2(now.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // Closing writes the state files; the copy stays, and nothing is told again.
    w->close();
    QVERIFY(QFile::exists(copy));
    QCOMPARE(watch.messages.size(), 1);
    QVERIFY(SafeFile::takeDamagedFiles().isEmpty());
}

void tst_DamagedFiles::missingFilesStaySilent()
{
    TempProgramRoot root;
    DrivenWindow driven(QStringLiteral("login=user:"));
    DialogWatch watch;
    Appproject *w = driven.window.get();
    QVERIFY(shownAndTold(w));
    QCOMPARE(watch.messages, QStringList());
    w->close();
    for (const QString &name : filesBelow(root.path()))
        QVERIFY2(!name.contains(QLatin1String(".damaged-")), qPrintable(name));
}

void tst_DamagedFiles::outOfRangeSettingsAreKeptAndTold_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("stored"); // what the file holds afterwards: the key's default
    QTest::addColumn<QString>("told"); // the line of the notice that names it

    QTest::newRow("wall count past every bound") << "config/spliceNumber" << "2147483647" << 1
                                                 << "/config/spliceNumber: 2147483647 is replaced by 1.";
    QTest::newRow("no walls") << "config/spliceNumber" << "0" << 1 << "/config/spliceNumber: 0 is replaced by 1.";
    QTest::newRow("wall count not a number") << "config/spliceNumber" << "many" << 1
                                             << "/config/spliceNumber: many is replaced by 1.";
    QTest::newRow("current wall past the walls") << "config/currSWallIndex" << "9" << 0
                                                 << "/config/currSWallIndex: 9 is replaced by 0.";
    QTest::newRow("work state negative") << "config/WorkState" << "-3" << 0 << "/config/WorkState: -3 is replaced by 0.";
    QTest::newRow("user index past the accounts") << "config/userIndex" << "99999" << 2
                                                  << "/config/userIndex: 99999 is replaced by 2.";
    // The window's own width is written at close.
    QTest::newRow("window of no width") << "config/Width" << "0" << -1 << "/config/Width: 0 is replaced by 1024.";
    QTest::newRow("preview boards") << "Preview/PreviewBoardNum" << "-1" << 1
                                    << "/Preview/PreviewBoardNum: -1 is replaced by 1.";
}

// A number outside its range: the file is kept beside itself and told once, the default stands
// in and is written in its place, and the program starts as with the defaults.
void tst_DamagedFiles::outOfRangeSettingsAreKeptAndTold()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, stored);
    QFETCH(QString, told);

    TempProgramRoot root;
    const QString ini = writeGoodFolder(root, key, value);
    QVERIFY(!ini.isEmpty());
    makeReadableByAll(ini);
    QFile original(ini);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();

    {
        DrivenWindow driven(QStringLiteral("login=user:"));
        DialogWatch watch;
        Appproject *w = driven.window.get();
        w->show();
        QTRY_COMPARE(watch.messages.size(), 1);
        // Which setting, as found, and what stands in; the file is not called unreadable.
        const QString message = watch.messages.first();
        QVERIFY2(message.contains(QDir::toNativeSeparators(ini)), qPrintable(message));
        QVERIFY2(message.contains(told), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("could not be read")), qPrintable(message));
        QVERIFY(Globals::spliceNumber >= 1 && Globals::spliceNumber <= 4);
        QVERIFY(Globals::currSWallIndex >= 0 && Globals::currSWallIndex < Globals::spliceNumber);
        w->close();
    }
    const QStringList copies =
        QDir(root.filePath(QStringLiteral("Document"))).entryList({QStringLiteral("config.ini.damaged-*")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QFile kept(root.filePath(QStringLiteral("Document/") + copies.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
    QVERIFY(ownerOnly(kept.fileName()));
    {
        QSettings s(ini, QSettings::IniFormat);
        if (stored >= 0)
            QCOMPARE(s.value(key).toInt(), stored);
        else
            QVERIFY(s.value(key).toInt() > 0);
    }

    // The next start finds nothing to tell.
    DrivenWindow again(QStringLiteral("login=user:"));
    DialogWatch watch;
    QVERIFY(shownAndTold(again.window.get()));
    QCOMPARE(watch.messages, QStringList());
    again.window->close();
}

void tst_DamagedFiles::usableNumbersAreKept_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("language past the list: Simplified Chinese") << "config/Language" << "7";
    QTest::newRow("language negative: Simplified Chinese") << "config/Language" << "-1";
    QTest::newRow("logo type past the list: the plain logo") << "config/logoType" << "9";
    QTest::newRow("CBD source other than 0: VGA") << "config/cbdSource" << "5";
    QTest::newRow("screen control, only kept") << "config/screenCtrl" << "1000";
    QTest::newRow("player id, only kept") << "config/CurPlayerMID" << "999";
}

// A number the program has a use for, whatever its value, is no damage: nothing is kept aside
// or told, and the file keeps it.
void tst_DamagedFiles::usableNumbersAreKept()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    TempProgramRoot root;
    const QString ini = writeGoodFolder(root, key, value);
    QVERIFY(!ini.isEmpty());
    {
        DrivenWindow driven(QStringLiteral("login=user:"));
        DialogWatch watch;
        QVERIFY(shownAndTold(driven.window.get()));
        QCOMPARE(watch.messages, QStringList());
        driven.window->close();
    }
    for (const QString &name : filesBelow(root.path()))
        QVERIFY2(!name.contains(QLatin1String(".damaged-")), qPrintable(name));
    QSettings s(ini, QSettings::IniFormat);
    QCOMPARE(s.value(key).toString(), value);
}

// The first wall-count answer of a first session creates the settings file: owner-only from
// then on, not only after the close routine.
void tst_DamagedFiles::settingsFileIsOwnerOnlyFromItsCreation()
{
    LinkedWindow linked;
    LinkedWindow::prepareApplication();
    QVERIFY(linked.startProcessor());
    linked.device.reset(new FakeDevice);
    linked.device->serveUdp(linked.processor.get());
    QVERIFY(linked.buildLinkedWindow());
    const QString ini = AppSettings::filePath();
    QVERIFY(!QFileInfo::exists(ini));
    linked.w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(linked.waitForSyncEnd());
    QVERIFY(linked.device->commands().contains(QStringLiteral("<webget,websplitnum,1>")));
    QTRY_VERIFY(QFileInfo::exists(ini));
    QVERIFY(ownerOnly(ini));
    QSettings s(ini, QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("/config/spliceNumber")).toInt(), linked.device->config().walls.size());
    linked.tearDown();
}

QTEST_MAIN(tst_DamagedFiles)
#include "tst_damagedfiles.moc"
