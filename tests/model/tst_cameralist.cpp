#include <QRegularExpression>
#include <QTest>

#include "model/cameralist.h"
#include "model/safefile.h"
#include "model/streamaddress.h"
#include "tests/support/tempprogramroot.h"

// Lines of the saved camera list and the addresses built from them.
class TestCameraList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseRecord_data();
    void parseRecord();
    void streamAddress_data();
    void streamAddress();
    void credentialsCannotMoveTheHost_data();
    void credentialsCannotMoveTheHost();
    void displayAddressHidesCredentials_data();
    void displayAddressHidesCredentials();
    void fileRoundTrip();
    void fileSkipsShortLinesAndKeepsThem();
    void legacyFileLoads();
};

void TestCameraList::parseRecord_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QStringList>("values"); // name, url, user, key, group
    QTest::addColumn<bool>("hasGroup");

    const QString tab2 = QStringLiteral("\t\t");
    QTest::newRow("eight fields as written")
        << (QStringList{"describe=Camera-1", "url=rtsp://127.0.0.1", "user=guest", "key=", "rtspurl=rtsp://127.0.0.1",
                        "mainStream=", "subStream=", "groupName=Group-1"}
                .join(tab2)
            + tab2)
        << true << QStringList{"Camera-1", "rtsp://127.0.0.1", "guest", "", "Group-1"} << true;
    QTest::newRow("seven fields: no group")
        << "describe=C2\t\turl=rtsp://127.0.0.1/a\t\tuser=u\t\tkey=k\t\trtspurl=x\t\tmainStream=\t\tsubStream="
        << true << QStringList{"C2", "rtsp://127.0.0.1/a", "u", "k", "Group-1"} << false;
    QTest::newRow("values holding '='")
        << "describe=C3 url=rtsp://127.0.0.1/cam?channel=1&subtype=0 user=a key=b=c rtspurl= mainStream= "
           "subStream= groupName=G"
        << true << QStringList{"C3", "rtsp://127.0.0.1/cam?channel=1&subtype=0", "a", "b=c", "G"} << true;
    QTest::newRow("blank in the address") << "describe=C url=rtsp://192.168.0.12/live 1 user=admin key=pw "
                                             "rtspurl= mainStream= subStream= groupName=G"
                                          << false << QStringList() << false;
    QTest::newRow("blank in a seven-field line") << "describe=C url=rtsp://h/a b user=u key=k rtspurl= mainStream= "
                                                    "subStream="
                                                 << false << QStringList() << false;
    QTest::newRow("fields without keys") << "name rtsp://127.0.0.1 u k r m s g" << false << QStringList() << false;
    QTest::newRow("three fields") << "describe=C url=rtsp://127.0.0.1 user=u" << false << QStringList() << false;
    QTest::newRow("blank") << "  \t " << false << QStringList() << false;
}

void TestCameraList::parseRecord()
{
    QFETCH(QString, line);
    QFETCH(bool, readable);
    QFETCH(QStringList, values);
    QFETCH(bool, hasGroup);

    CameraList::Record r;
    QCOMPARE(CameraList::parseRecord(line, "Group-1", &r), readable);
    if (!readable)
        return;
    QCOMPARE(r.name, values.at(0));
    QCOMPARE(r.url, values.at(1));
    QCOMPARE(r.user, values.at(2));
    QCOMPARE(r.key, values.at(3));
    QCOMPARE(r.group, values.at(4));
    QCOMPARE(r.hasGroup, hasGroup);
}

void TestCameraList::streamAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Plain credentials go in right after "//", as they always have.
    QTest::newRow("user and password") << "rtsp://127.0.0.1:554/h264/ch1/main/av_stream"
                                       << "admin" << "12345"
                                       << "rtsp://admin:12345@127.0.0.1:554/h264/ch1/main/av_stream";
    QTest::newRow("query kept") << "rtsp://127.0.0.1/cam?channel=1&subtype=0" << "u" << "p"
                                << "rtsp://u:p@127.0.0.1/cam?channel=1&subtype=0";
    QTest::newRow("no credentials") << "rtsp://127.0.0.1/live" << "" << "" << "rtsp://:@127.0.0.1/live";
    QTest::newRow("empty password") << "rtsp://127.0.0.1/live" << "guest" << ""
                                    << "rtsp://guest:@127.0.0.1/live";
    QTest::newRow("saved credentials replaced") << "rtsp://old:older@127.0.0.1/live" << "new" << "pw"
                                                << "rtsp://new:pw@127.0.0.1/live";
    QTest::newRow("no host: unchanged") << "127.0.0.1/live" << "u" << "p" << "127.0.0.1/live";
}

void TestCameraList::streamAddress()
{
    QFETCH(QString, url);
    QFETCH(QString, user);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    CameraList::Record e;
    e.url = url;
    e.user = user;
    e.key = key;
    QCOMPARE(CameraList::streamAddress(e), expected);
}

void TestCameraList::credentialsCannotMoveTheHost_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("key");

    QTest::newRow("@ in password") << "admin" << "p@127.0.0.2";
    QTest::newRow("/ in password") << "admin" << "a/b@127.0.0.2/x";
    QTest::newRow("# and ? in password") << "admin" << "x#y?z";
    QTest::newRow("@ and : in user") << "ad@m:in" << "pw";
    QTest::newRow("percent in password") << "admin" << "%2F%40";
}

void TestCameraList::credentialsCannotMoveTheHost()
{
    QFETCH(QString, user);
    QFETCH(QString, key);

    CameraList::Record e;
    e.url = QStringLiteral("rtsp://127.0.0.1:8554/live/ch1");
    e.user = user;
    e.key = key;
    const QUrl built(CameraList::streamAddress(e), QUrl::StrictMode);
    QVERIFY2(built.isValid(), qPrintable(built.errorString()));
    QCOMPARE(built.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(built.port(), 8554);
    QCOMPARE(built.path(), QStringLiteral("/live/ch1"));
    QCOMPARE(built.userName(QUrl::FullyDecoded), user);
    QCOMPARE(built.password(QUrl::FullyDecoded), key);
}

void TestCameraList::displayAddressHidesCredentials_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");

    QTest::newRow("user and password") << "rtsp://admin:12345@127.0.0.1:554/live"
                                       << "rtsp://***@127.0.0.1:554/live";
    QTest::newRow("encoded @ in password") << "rtsp://admin:p%40ss%2Fx@127.0.0.1/live"
                                           << "rtsp://***@127.0.0.1/live";
    QTest::newRow("user only") << "rtsp://admin@127.0.0.1/live" << "rtsp://***@127.0.0.1/live";
    QTest::newRow("empty credentials") << "rtsp://:@127.0.0.1/live" << "rtsp://127.0.0.1/live";
    QTest::newRow("none") << "rtsp://127.0.0.1/live" << "rtsp://127.0.0.1/live";
    QTest::newRow("not an address") << "admin:secret@host name" << "***@host name";
    QTest::newRow("empty") << "" << "";
}

void TestCameraList::displayAddressHidesCredentials()
{
    QFETCH(QString, address);
    QFETCH(QString, shown);
    QCOMPARE(CameraList::displayAddress(address), shown);
}

void TestCameraList::fileRoundTrip()
{
    TempProgramRoot root;
    const QString path = root.filePath("Document/exitedIPC.txt");
    QDir().mkpath(QFileInfo(path).path());
    CameraList::Record a{"Camera-1", "rtsp://192.168.0.10", "guest", "", "rtsp://guest:tulip@192.168.0.10",
                         "", "", "Group-1"};
    CameraList::Record b{"Lobby", "rtsp://127.0.0.1:8554/cam?channel=1&subtype=0", "admin", "p=w@1",
                         "rtsp://127.0.0.1:8554/cam", "rtsp://admin:p=w@1@127.0.0.1:8554/main",
                         "rtsp://127.0.0.1:8554/sub", "Hall"};
    QVERIFY(CameraList::save(path, {a, b}));
    const QByteArray bytes = root.read("Document/exitedIPC.txt");
    QVERIFY(bytes.startsWith("describe=Camera-1\t\turl=rtsp://192.168.0.10\t\tuser=guest\t\tkey=\t\t"
                             "rtspurl=rtsp://192.168.0.10\t\tmainStream=\t\tsubStream=\t\tgroupName=Group-1\t\t\n"));
    // The stored addresses carry no credentials; the key field keeps the password.
    QVERIFY(!bytes.contains("guest:tulip@"));
    QVERIFY(!bytes.contains("admin:p=w@1@"));
    // Mode 0600.
    QVERIFY(QFile::permissions(path).testFlag(QFile::ReadOwner) && QFile::permissions(path).testFlag(QFile::WriteOwner));
    QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());

    a.rtspUrl = "rtsp://192.168.0.10";
    b.mainStream = "rtsp://127.0.0.1:8554/main";
    const QList<CameraList::Record> loaded = CameraList::load(path, "Group-1");
    QCOMPARE(loaded.size(), 2);
    QVERIFY(loaded.at(0) == a);
    QVERIFY(loaded.at(1) == b);

    // No cameras: an empty file, and nothing comes back.
    QVERIFY(CameraList::save(path, {}));
    QCOMPARE(root.read("Document/exitedIPC.txt"), QByteArray());
    QVERIFY(CameraList::load(path, "Group-1").isEmpty());
}

void TestCameraList::fileSkipsShortLinesAndKeepsThem()
{
    TempProgramRoot root;
    const QByteArray content = "describe=A\t\turl=rtsp://10.0.0.1\t\tuser=u\t\tkey=k\t\trtspurl=r\t\tmainStream=\t\t\n"
                               "\n"
                               "describe=B\t\turl=rtsp://10.0.0.2\t\tuser=u\t\tkey=k\t\trtspurl=r\t\tmainStream=m\t\t"
                               "subStream=s\t\tgroupName=G\t\t\r\n"
                               "garbage\n";
    QVERIFY(root.write("Document/exitedIPC.txt", content));
    const QString path = root.filePath("Document/exitedIPC.txt");
    SafeFile::takeDamagedFiles();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("line 1 cannot be read, skipped"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("line 4 cannot be read, skipped"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("damaged file kept as .*exitedIPC.txt.damaged-"));
    const QList<CameraList::Record> loaded = CameraList::load(path, "Group-1");
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.at(0).name, QStringLiteral("B"));
    QCOMPARE(loaded.at(0).group, QStringLiteral("G"));
    // Kept beside itself and noted for the operator once, however often it is read.
    const QList<SafeFile::DamagedFile> noted = SafeFile::takeDamagedFiles(path);
    QCOMPARE(noted.size(), 1);
    QCOMPARE(QFileInfo(noted.first().copy).dir(), QFileInfo(path).dir());
    QFile copy(noted.first().copy);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), content);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("line 1 cannot be read, skipped"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("line 4 cannot be read, skipped"));
    QCOMPARE(CameraList::load(path, "Group-1").size(), 1);
    QVERIFY(SafeFile::takeDamagedFiles().isEmpty());
    QCOMPARE(root.read("Document/exitedIPC.txt"), content);
}

void TestCameraList::legacyFileLoads()
{
    // Seven fields, credentials in the stored addresses, no group: the default group.
    TempProgramRoot root;
    QVERIFY(root.write("Document/exitedIPC.txt",
                       "describe=Old url=rtsp://10.0.0.5 user=admin key=12345 rtspurl=rtsp://admin:12345@10.0.0.5 "
                       "mainStream=rtsp://admin:12345@10.0.0.5/main subStream=rtsp://10.0.0.5/sub\n"));
    const QList<CameraList::Record> loaded = CameraList::load(root.filePath("Document/exitedIPC.txt"), "Group-1");
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.at(0).group, QStringLiteral("Group-1"));
    QCOMPARE(loaded.at(0).mainStream, QStringLiteral("rtsp://admin:12345@10.0.0.5/main"));
    QCOMPARE(StreamAddress::withoutCredentials(loaded.at(0).mainStream), QStringLiteral("rtsp://10.0.0.5/main"));
}

QTEST_GUILESS_MAIN(TestCameraList)
#include "tst_cameralist.moc"
