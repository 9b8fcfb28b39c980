#include <QProcessEnvironment>
#include <QTest>

#include "app/qsingleapplication.h"
#include "tests/app/windowfixture.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
// How long a start, a run or an exit of the program may take. Each wait ends as soon as what it
// waits for happens; the bound is only there for a program that never gets there, and is long
// because a sanitizer build on a busy machine takes many seconds to show its main window.
constexpr int kProgramMs = FactWait::bound(120000);
} // namespace

// The program as a process: login answered by its test drive, the single-instance socket, the
// restart on exit code 771. Each case has its own program folder, temporary folder and socket
// folder (WALLCLIENT_LOCK_DIR), so its socket is its own.
class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cancelledLoginEndsWithZeroAndWritesNothing();
    void fullStartAndCloseWritesTheStateFiles();
    void secondStartIsToldAndEnds();
    void secondStartHandsOverItsLastArgument_data();
    void secondStartHandsOverItsLastArgument();
    void secondStartWritesNoFile_data();
    void secondStartWritesNoFile();
    void languageOutsideTheListIsSimplifiedChinese();
    void firstAdministratorPasswordFromTheSettings_data();
    void firstAdministratorPasswordFromTheSettings();
    void socketIsPerUserAndOwnerOnly();
    void secondStartWithOtherTemporaryFoldersIsTold();
    void socketFolderNotTheUsersOwnIsNotUsed_data();
    void socketFolderNotTheUsersOwnIsNotUsed();
    void staleSocketAfterKillIsRemoved();
    void restartStartsExactlyOneCopy();
    void debugLinesOnlyWhenSwitchedOn_data();
    void debugLinesOnlyWhenSwitchedOn();
    void ffmpegIsNotLoadedByTheStart();

private:
    QProcessEnvironment environment(const QString &plan) const;
    QProcess *start(const QString &plan, const QStringList &args = {});
    static bool waitForText(QProcess *p, QByteArray &seen, const QByteArray &text, int ms = kProgramMs);
    QString lockFolder() const { return QDir(tmp->path()).filePath(QStringLiteral("lock")); }
    QString socketPath() const
    {
        return QDir(lockFolder()).filePath(QSingleApplication::serverNameForUser());
    }
    // Processes of the program whose working folder is this case's program folder.
    QList<qint64> copiesInRoot() const;
    // Hands "marker" to the running copy over its single-instance socket; true once the copy
    // has read it and closed the connection: its event loop has run past what came before.
    bool handOverTaken() const;

    QTemporaryDir *root = nullptr;
    QTemporaryDir *tmp = nullptr;
    QList<QProcess *> processes;
    QList<qint64> strays;
};

void tst_Startup::init()
{
    root = new QTemporaryDir;
    tmp = new QTemporaryDir;
    QVERIFY(root->isValid() && tmp->isValid());
}

void tst_Startup::cleanup()
{
    for (QProcess *p : qAsConst(processes)) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(FactWait::bound(5000));
        }
        delete p;
    }
    processes.clear();
    for (qint64 pid : qAsConst(strays))
        ::kill(pid_t(pid), SIGKILL);
    strays.clear();
    delete root;
    delete tmp;
}

void tst_Startup::debugLinesOnlyWhenSwitchedOn_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("debugShown");
    QTest::addColumn<bool>("plainShown"); // debug lines without a category of their own
    QTest::newRow("no rules") << QString() << false << false;
    QTest::newRow("link debug on") << "wall.link.debug=true" << true << false;
    QTest::newRow("program's categories on") << "wall.*.debug=true" << true << false;
    QTest::newRow("plain debug on") << "default.debug=true" << false << true;
    QTest::newRow("all debug on") << "*.debug=true" << true << true;
}

void tst_Startup::debugLinesOnlyWhenSwitchedOn()
{
    QFETCH(QString, rules);
    QFETCH(bool, debugShown);
    QFETCH(bool, plainShown);
    auto *p = new QProcess;
    processes.append(p);
    QProcessEnvironment env = environment(QStringLiteral("login=user:;exit=0"));
    if (!rules.isEmpty())
        env.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(WALLCLIENT_EXE), QStringList());
    QVERIFY(p->waitForFinished(kProgramMs));
    const QByteArray log = p->readAllStandardError();
    QVERIFY(log.contains("drive: ending with 0"));
    // A debug line of the link layer, written at close.
    QCOMPARE(log.contains("StopThread......"), debugShown);
    // A plain debug line, written when the screen control file is made at the start.
    QCOMPARE(log.contains("Globals::createScreenCtrlInfoFile"), plainShown);
    // What the link socket was granted is a debug line of the link layer too (a warning only
    // when the system gave less than asked). Only a socket that was made asks: another program
    // on this machine may hold the link's local port.
    bool cannotTell = false;
    bool granted = false;
    for (const QByteArray &line : log.split('\n')) {
        if (line.contains("RsMachineThread::makeSocket") && line.contains("failed"))
            cannotTell = true;
        if (!line.contains("link socket receive buffer"))
            continue;
        cannotTell = cannotTell || line.contains("the system caps it");
        granted = granted || !line.contains("the system caps it");
    }
    if (!cannotTell)
        QCOMPARE(granted, debugShown);
}

void tst_Startup::ffmpegIsNotLoadedByTheStart()
{
    // Logged in with no live view: FFmpeg's libraries are not in the process.
    QProcess *p = start(QStringLiteral("login=user:"));
    QByteArray log;
    QVERIFY(waitForText(p, log, "drive: main window shown"));
    QFile maps(QStringLiteral("/proc/%1/maps").arg(p->processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libQt5Core"));
    for (const char *lib : {"/libavutil.so", "/libavcodec.so", "/libavformat.so", "/libswscale.so"})
        QVERIFY2(!mapped.contains(lib), lib);
}

QProcessEnvironment tst_Startup::environment(const QString &plan) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("WALLCLIENT_ROOT"), root->path());
    env.insert(QStringLiteral("TMPDIR"), tmp->path());
    env.insert(QLatin1String(QSingleApplication::kFolderVariable), lockFolder());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("WALLCLIENT_TEST_DRIVE"), plan);
    // The program's own logging defaults, however the test is started (the logging case sets
    // its own rules).
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    return env;
}

QProcess *tst_Startup::start(const QString &plan, const QStringList &args)
{
    auto *p = new QProcess;
    processes.append(p);
    p->setProcessEnvironment(environment(plan));
    p->start(QStringLiteral(WALLCLIENT_EXE), args);
    return p;
}

bool tst_Startup::waitForText(QProcess *p, QByteArray &seen, const QByteArray &text, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!seen.contains(text)) {
        if (t.elapsed() > ms)
            return false;
        p->waitForReadyRead(100);
        seen += p->readAllStandardError();
        if (p->state() == QProcess::NotRunning) {
            seen += p->readAllStandardError();
            return seen.contains(text);
        }
    }
    return true;
}

bool tst_Startup::handOverTaken() const
{
    QLocalSocket handOver;
    handOver.connectToServer(socketPath());
    if (!handOver.waitForConnected(FactWait::bound(5000))) {
        qWarning() << "hand-over:" << handOver.errorString();
        return false;
    }
    handOver.write("marker");
    if (!handOver.waitForBytesWritten(FactWait::bound(5000)))
        return false;
    return handOver.state() == QLocalSocket::UnconnectedState || handOver.waitForDisconnected(kProgramMs);
}

QList<qint64> tst_Startup::copiesInRoot() const
{
    const QString exe = QFileInfo(QStringLiteral(WALLCLIENT_EXE)).canonicalFilePath();
    const QString folder = QFileInfo(root->path()).canonicalFilePath();
    QList<qint64> pids;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok)
            continue;
        const QString dir = QStringLiteral("/proc/") + entry;
        if (QFileInfo(dir + QStringLiteral("/exe")).canonicalFilePath() == exe
            && QFileInfo(dir + QStringLiteral("/cwd")).canonicalFilePath() == folder)
            pids.append(pid);
    }
    return pids;
}

void tst_Startup::cancelledLoginEndsWithZeroAndWritesNothing()
{
    QProcess *p = start(QStringLiteral("login=cancel"));
    QVERIFY(p->waitForFinished(kProgramMs));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QVERIFY(p->readAllStandardError().contains("drive: login cancelled"));
    QCOMPARE(filesBelow(root->path()), QStringList());
}

void tst_Startup::fullStartAndCloseWritesTheStateFiles()
{
    QProcess *p = start(QStringLiteral("login=user:;exit=0"));
    QVERIFY(p->waitForFinished(kProgramMs));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    const QByteArray log = p->readAllStandardError();
    QVERIFY(log.contains("drive: ending with 0"));
    // The form's automatic binding finds every slot it looks at.
    QVERIFY2(!log.contains("connectSlotsByName"), log.constData());
    const QStringList files = filesBelow(root->path());
    for (const char *expected : {"Document/config.ini", "AppInfo/AppLinkInfo.data", "AppInfo/AppConfigInfo.data"})
        QVERIFY2(files.contains(QLatin1String(expected)), expected);
    // The server was closed with the application.
    QVERIFY(!QFile::exists(socketPath()));
}

void tst_Startup::secondStartIsToldAndEnds()
{
    QProcess *first = start(QStringLiteral("login=user:"));
    QByteArray firstLog;
    QVERIFY(waitForText(first, firstLog, "drive: main window shown"));
    const QStringList before = filesBelow(root->path());

    // The second start reaches the first (only then is it told that the program runs) and ends
    // without a login.
    QProcess *second = start(QStringLiteral("login=cancel"), {QStringLiteral("alpha"), QStringLiteral("beta gamma")});
    QVERIFY(second->waitForFinished(kProgramMs));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    const QByteArray secondLog = second->readAllStandardError();
    QVERIFY2(secondLog.contains("drive: message: ") && secondLog.contains("The program is running!"),
             secondLog.constData());
    QVERIFY(!secondLog.contains("drive: login"));
    QCOMPARE(filesBelow(root->path()), before);

    // The first takes a hand-over (reads it and closes the connection) and stays up.
    QVERIFY(handOverTaken());

    // Without arguments as well.
    QProcess *third = start(QStringLiteral("login=cancel"));
    QVERIFY(third->waitForFinished(kProgramMs));
    QCOMPARE(third->exitCode(), 0);
    QVERIFY(third->readAllStandardError().contains("The program is running!"));
    // The first has taken the third's connection and one after it, and runs.
    QVERIFY(handOverTaken());
    QVERIFY(first->state() == QProcess::Running);
    QCOMPARE(filesBelow(root->path()), before);
}

void tst_Startup::secondStartHandsOverItsLastArgument_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("handedOver");
    QTest::newRow("several arguments") << QStringList{QStringLiteral("alpha"), QStringLiteral("beta gamma")}
                                       << QByteArray("beta gamma");
    QTest::newRow("one argument") << QStringList{QStringLiteral("alpha")} << QByteArray("alpha");
    QTest::newRow("none") << QStringList() << QByteArray();
}

// The test holds the single-instance socket, as a first start does, and reads what a second
// start sends: its last argument, or nothing.
void tst_Startup::secondStartHandsOverItsLastArgument()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, handedOver);
    QVERIFY(QDir().mkpath(lockFolder()));
    QVERIFY(QFile::setPermissions(lockFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QLocalServer first;
    first.setSocketOptions(QLocalServer::UserAccessOption);
    QVERIFY2(first.listen(socketPath()), qPrintable(first.errorString()));
    QByteArray received;
    bool closed = false;
    connect(&first, &QLocalServer::newConnection, this, [&] {
        QLocalSocket *socket = first.nextPendingConnection();
        connect(socket, &QLocalSocket::readyRead, this, [&, socket] { received += socket->readAll(); });
        connect(socket, &QLocalSocket::disconnected, this, [&] { closed = true; });
    });

    QProcess *second = start(QStringLiteral("login=cancel"), args);
    QTRY_VERIFY_WITH_TIMEOUT(second->state() == QProcess::NotRunning, kProgramMs);
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(second->readAllStandardError().contains("The program is running!"));
    // Everything it sent is in once it has hung up.
    QTRY_VERIFY_WITH_TIMEOUT(closed, kProgramMs);
    QCOMPARE(received, handedOver);
    QCOMPARE(filesBelow(root->path()), QStringList());
}

void tst_Startup::secondStartWritesNoFile_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("button");
    const QString simplified = QString::fromUtf8("程序正在运行！");
    QTest::newRow("English") << QByteArray("[config]\nLanguage=2\n") << "The program is running!" << "OK";
    QTest::newRow("Simplified Chinese, wall count out of range")
        << QByteArray("[config]\nLanguage=0\nspliceNumber=0\nuserPassword=kept\n") << simplified
        << QString::fromUtf8("确定");
    QTest::newRow("Traditional Chinese") << QByteArray("[config]\nLanguage=1\n")
                                         << QString::fromUtf8("程式正在執行！") << QString::fromUtf8("確定");
    QTest::newRow("not text") << QByteArray("[config]\nLanguage=0\n\x01\x02\xff\xfe\n") << simplified
                              << QString::fromUtf8("确定");
}

// With a first instance running, a second start writes nothing (whatever the settings file
// holds): its notice speaks the chosen language in the program's skin, and it ends.
void tst_Startup::secondStartWritesNoFile()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, notice);
    QFETCH(QString, button);
    QProcess *first = start(QStringLiteral("login=user:"));
    QByteArray firstLog;
    QVERIFY(waitForText(first, firstLog, "drive: main window shown"));

    const QString ini = QDir(root->path()).filePath(QStringLiteral("Document/config.ini"));
    QVERIFY(QDir(root->path()).mkpath(QStringLiteral("Document")));
    {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(settings), qint64(settings.size()));
    }
    QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    const auto state = [this] {
        QStringList out;
        for (const QString &name : filesBelow(root->path())) {
            QFile f(QDir(root->path()).filePath(name));
            f.open(QIODevice::ReadOnly);
            out << name + QLatin1Char(' ') + QString::number(int(f.permissions()), 16) + QLatin1Char(' ')
                       + QString::fromLatin1(f.readAll().toHex());
        }
        return out;
    };
    const QStringList before = state();

    QProcess *second = start(QStringLiteral("login=cancel"));
    QVERIFY(second->waitForFinished(kProgramMs));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    const QString log = QString::fromUtf8(second->readAllStandardError());
    const int at = log.indexOf(QStringLiteral("drive: message: "));
    QVERIFY2(at >= 0, qPrintable(log));
    const QString line = log.mid(at).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(line.contains(notice), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("[buttons: %1] [skin: yes]").arg(button)), qPrintable(line));
    QCOMPARE(state(), before);

    // Nor is a program folder made for it.
    const QString elsewhere = QDir(tmp->path()).filePath(QStringLiteral("no-folder"));
    auto *third = new QProcess;
    processes.append(third);
    QProcessEnvironment env = environment(QStringLiteral("login=cancel"));
    env.insert(QStringLiteral("WALLCLIENT_ROOT"), elsewhere);
    third->setProcessEnvironment(env);
    third->start(QStringLiteral(WALLCLIENT_EXE), QStringList());
    QVERIFY(third->waitForFinished(kProgramMs));
    QVERIFY(third->readAllStandardError().contains("The program is running!"));
    QVERIFY(!QFileInfo::exists(elsewhere));
    QVERIFY(first->state() == QProcess::Running);
}

// A language index past the list is Simplified Chinese, not a damaged file: a notice about
// another setting comes in Simplified Chinese, and the index stays as the operator wrote it.
void tst_Startup::languageOutsideTheListIsSimplifiedChinese()
{
    const QString ini = QDir(root->path()).filePath(QStringLiteral("Document/config.ini"));
    QVERIFY(QDir(root->path()).mkpath(QStringLiteral("Document")));
    {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[config]\nLanguage=7\nspliceNumber=0\n");
    }
    QProcess *p = start(QStringLiteral("login=user:;exit=0"));
    QVERIFY(p->waitForFinished(kProgramMs));
    const QString log = QString::fromUtf8(p->readAllStandardError());
    QVERIFY2(log.contains(QStringLiteral("drive: ending with 0")), qPrintable(log));
    const int at = log.indexOf(QStringLiteral("drive: message: "));
    QVERIFY2(at >= 0, qPrintable(log));
    // The notice has several lines.
    const QString line = log.mid(at, log.indexOf(QStringLiteral("[skin:"), at) - at);
    QVERIFY2(line.contains(QString::fromUtf8("超出范围")), qPrintable(line));
    QVERIFY2(line.contains(QString::fromUtf8("/config/spliceNumber：0 改为 1。")), qPrintable(line));
    QVERIFY2(!line.contains(QStringLiteral("Language")), qPrintable(line));
    QVERIFY2(line.contains(QString::fromUtf8("[buttons: 确定]")), qPrintable(line));
    QCOMPARE(log.count(QStringLiteral("drive: message: ")), 1);
    QSettings s(ini, QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("/config/Language")).toInt(), 7);
    QCOMPARE(s.value(QStringLiteral("/config/spliceNumber")).toInt(), 1);
}

void tst_Startup::firstAdministratorPasswordFromTheSettings_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<bool>("loggedIn");
    QTest::newRow("key written before the first start") << QByteArray("[config]\nadminPassword=Own-pw 7\n")
                                                        << "login=admin:Own-pw 7;exit=0" << true;
    QTest::newRow("no key: not an empty password") << QByteArray() << "login=admin:;exit=0" << false;
    QTest::newRow("no key: user with an empty one") << QByteArray() << "login=user:;exit=0" << true;
}

// The first run as the README tells it: a new program folder has no password keys; an
// administrator password written into the settings before the first start logs in as admin.
void tst_Startup::firstAdministratorPasswordFromTheSettings()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, plan);
    QFETCH(bool, loggedIn);
    const QString ini = QDir(root->path()).filePath(QStringLiteral("Document/config.ini"));
    if (!settings.isEmpty()) {
        QVERIFY(QDir(root->path()).mkpath(QStringLiteral("Document")));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(settings);
    }
    QProcess *p = start(plan);
    QVERIFY(p->waitForFinished(kProgramMs));
    const QByteArray log = p->readAllStandardError();
    QCOMPARE(log.contains("drive: ending with 0"), loggedIn);
    if (!loggedIn)
        QVERIFY2(log.contains("Incorrect User Name Or Password!"), log.constData());
    // The program writes no password key of its own; one written is kept hashed.
    QSettings s(ini, QSettings::IniFormat);
    QCOMPARE(s.contains(QStringLiteral("config/adminPassword")), !settings.isEmpty());
    if (!settings.isEmpty())
        QVERIFY(s.value(QStringLiteral("config/adminPassword")).toString().startsWith(QLatin1String("pbkdf2$")));
    QVERIFY(!s.contains(QStringLiteral("config/superPassword")));
}

void tst_Startup::socketIsPerUserAndOwnerOnly()
{
    QVERIFY(QSingleApplication::serverNameForUser().endsWith(QLatin1Char('-') + QString::number(::getuid())));
    // Made by the start, owner-only.
    QVERIFY(!QFileInfo::exists(lockFolder()));
    QProcess *first = start(QStringLiteral("login=user:"));
    QByteArray log;
    QVERIFY(waitForText(first, log, "drive: logged in as user"));
    const QFileInfo socket(socketPath());
    QVERIFY2(socket.exists(), qPrintable(socketPath()));
    QCOMPARE(socket.ownerId(), uint(::getuid()));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                      | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(socket.permissions() & others, QFile::Permissions());
    const QFileInfo folder(lockFolder());
    QVERIFY(folder.isDir() && !folder.isSymLink());
    QCOMPARE(folder.ownerId(), uint(::getuid()));
    QCOMPARE(folder.permissions() & others, QFile::Permissions());
}

// As a user starts it twice: from two shells whose temporary and runtime folders differ (or are
// not set), without the tests' folder variable. The second start is told and ends.
void tst_Startup::secondStartWithOtherTemporaryFoldersIsTold()
{
    const QString userSocket = QStringLiteral("/tmp/wallclient-%1/").arg(::getuid())
                               + QSingleApplication::serverNameForUser();
    {
        QLocalSocket probe;
        probe.connectToServer(userSocket);
        if (probe.waitForConnected(FactWait::bound(500)))
            QSKIP("another client of this user is running");
    }
    QTemporaryDir otherTmp;
    QTemporaryDir runtime;
    QVERIFY(otherTmp.isValid() && runtime.isValid());
    const auto startAs = [this](const QString &plan, const QString &tmpdir, const QString &runtimeDir) {
        auto *p = new QProcess;
        processes.append(p);
        QProcessEnvironment env = environment(plan);
        env.remove(QLatin1String(QSingleApplication::kFolderVariable));
        env.insert(QStringLiteral("TMPDIR"), tmpdir);
        if (runtimeDir.isEmpty())
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(WALLCLIENT_EXE), QStringList());
        return p;
    };
    QProcess *first = startAs(QStringLiteral("login=user:"), tmp->path(), QString());
    QByteArray firstLog;
    QVERIFY2(waitForText(first, firstLog, "drive: main window shown"), firstLog.constData());
    QVERIFY(!firstLog.contains("The program is running!"));

    for (const QString &runtimeDir : {runtime.path(), QString()}) {
        QProcess *second = startAs(QStringLiteral("login=cancel"), otherTmp.path(), runtimeDir);
        QVERIFY(second->waitForFinished(kProgramMs));
        QCOMPARE(second->exitCode(), 0);
        const QByteArray secondLog = second->readAllStandardError();
        QVERIFY2(secondLog.contains("The program is running!"), secondLog.constData());
        QVERIFY(!secondLog.contains("drive: login"));
    }
    QVERIFY(first->state() == QProcess::Running);
    // The socket's folder is the user's own and owner-only.
    QVERIFY(QFileInfo::exists(userSocket));
    const QFileInfo folder(QFileInfo(userSocket).path());
    QCOMPARE(folder.ownerId(), uint(::getuid()));
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                     | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
    first->kill();
    QVERIFY(first->waitForFinished(FactWait::bound(5000)));
    QLocalServer::removeServer(userSocket);
}

void tst_Startup::socketFolderNotTheUsersOwnIsNotUsed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to a folder") << "link";
    QTest::newRow("a file") << "file";
    QTest::newRow("another user's folder") << "foreign";
}

// A socket folder that is not this user's own folder is not trusted: the program says so in its
// log, puts no socket there and runs without the check.
void tst_Startup::socketFolderNotTheUsersOwnIsNotUsed()
{
    QFETCH(QString, kind);
    const QString target = QDir(tmp->path()).filePath(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(target));
    if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(target, lockFolder()));
    } else if (kind == QLatin1String("file")) {
        QFile f(lockFolder());
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else {
        if (::geteuid() != 0)
            QSKIP("only the super user can give a folder to another user");
        QVERIFY(QDir().mkpath(lockFolder()));
        QVERIFY(::chown(QFile::encodeName(lockFolder()).constData(), 65534, 65534) == 0);
    }
    QProcess *p = start(QStringLiteral("login=user:;exit=0"));
    QVERIFY(p->waitForFinished(kProgramMs));
    QCOMPARE(p->exitCode(), 0);
    const QByteArray log = p->readAllStandardError();
    QVERIFY2(log.contains("no single-instance check"), log.constData());
    QVERIFY(log.contains("drive: ending with 0"));
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFileInfo::exists(socketPath()));
}

void tst_Startup::staleSocketAfterKillIsRemoved()
{
    QProcess *first = start(QStringLiteral("login=user:"));
    QByteArray log;
    QVERIFY(waitForText(first, log, "drive: logged in as user"));
    first->kill();
    QVERIFY(first->waitForFinished(FactWait::bound(5000)));
    QVERIFY(QFile::exists(socketPath()));

    QProcess *next = start(QStringLiteral("login=user:;exit=0"));
    QVERIFY(next->waitForFinished(kProgramMs));
    QCOMPARE(next->exitCode(), 0);
    const QByteArray nextLog = next->readAllStandardError();
    QVERIFY(!nextLog.contains("The program is running!"));
    QVERIFY(nextLog.contains("drive: ending with 0"));
}

void tst_Startup::restartStartsExactlyOneCopy()
{
    const QString logFile = QDir(tmp->path()).filePath(QStringLiteral("drive.log"));
    auto *p = new QProcess;
    processes.append(p);
    p->setProcessEnvironment(environment(QStringLiteral("login=user:;exit=771")));
    // The copy inherits the error channel, so it goes to a file rather than a pipe nobody reads.
    p->setStandardErrorFile(logFile);
    p->start(QStringLiteral(WALLCLIENT_EXE), {QStringLiteral("--an-argument")});
    QVERIFY(p->waitForFinished(kProgramMs));
    QCOMPARE(p->exitCode(), 0);

    auto readLog = [&logFile] {
        QFile f(logFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The copy logs in (it was not refused) and stays up.
    QTRY_VERIFY_WITH_TIMEOUT(readLog().count("drive: logged in as user") == 2, kProgramMs);
    const QByteArray log = readLog();
    QVERIFY(!log.contains("The program is running!"));
    QCOMPARE(log.count("drive: ending with 771"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(readLog().count("drive: main window shown") == 2, kProgramMs);

    QList<qint64> copies;
    QTRY_VERIFY_WITH_TIMEOUT((copies = copiesInRoot()).size() == 1, kProgramMs);
    strays = copies;
    // Started without arguments.
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(copies.first()));
    QVERIFY(cmdline.open(QIODevice::ReadOnly));
    QCOMPARE(cmdline.readAll().count('\0'), 1);
    // And it holds the single-instance socket. The first has ended, so every process it started
    // is counted; the copy, past its start once it has taken a hand-over, started none and ran
    // no restart of its own.
    QVERIFY(QFile::exists(socketPath()));
    QVERIFY(handOverTaken());
    QCOMPARE(copiesInRoot().size(), 1);
    QCOMPARE(readLog().count("drive: ending with 771"), 1);
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"
