#include <QtTest>

#include "model/cameralist.h"
#include "tests/support/tempprogramroot.h"

// Lines of the saved camera list and the addresses built from them.
class TestCameraList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseLine_data();
    void parseLine();
    void emptyList();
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

void TestCameraList::parseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("values"); // description, url, user, key, group
    QTest::addColumn<bool>("hasGroup");
    QTest::addColumn<int>("fields");

    const QString tab2 = QStringLiteral("\t\t");
    QTest::newRow("eight fields as written")
        << (QStringList{"describe=Camera-1", "url=rtsp://127.0.0.1", "user=guest", "key=", "rtspurl=rtsp://127.0.0.1",
                        "mainStream=", "subStream=", "groupName=Group-1"}
                .join(tab2)
            + tab2)
        << QStringList{"Camera-1", "rtsp://127.0.0.1", "guest", "", "Group-1"} << true << 8;
    QTest::newRow("seven fields: no group")
        << "describe=C2\t\turl=rtsp://127.0.0.1/a\t\tuser=u\t\tkey=k\t\trtspurl=x\t\tmainStream=\t\tsubStream="
        << QStringList{"C2", "rtsp://127.0.0.1/a", "u", "k", ""} << false << 7;
    QTest::newRow("value holding '='")
        << "describe=C3 url=rtsp://127.0.0.1/cam?channel=1&subtype=0 user=a key=b=c r m s g=G"
        << QStringList{"C3", "rtsp://127.0.0.1/cam?channel=1&subtype=0", "a", "b=c", "G"} << true << 8;
    QTest::newRow("field without key") << "name rtsp://127.0.0.1"
                                       << QStringList{"name", "rtsp://127.0.0.1", "", "", ""} << false << 2;
    QTest::newRow("three fields") << "describe=C url=rtsp://127.0.0.1 user=u"
                                  << QStringList{"C", "rtsp://127.0.0.1", "u", "", ""} << false << 3;
    QTest::newRow("one field") << "describe=C" << QStringList{"C", "", "", "", ""} << false << 1;
    QTest::newRow("blank") << "  \t " << QStringList{"", "", "", "", ""} << false << 0;
}

void TestCameraList::parseLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, values);
    QFETCH(bool, hasGroup);
    QFETCH(int, fields);

    const CameraList::Entry e = CameraList::parseLine(line);
    QCOMPARE(e.description, values.at(0));
    QCOMPARE(e.url, values.at(1));
    QCOMPARE(e.user, values.at(2));
    QCOMPARE(e.key, values.at(3));
    QCOMPARE(e.group, values.at(4));
    QCOMPARE(e.hasGroup, hasGroup);
    QCOMPARE(e.fieldCount, fields);
}

void TestCameraList::emptyList()
{
    QVERIFY(CameraList::isEmptyList({QStringLiteral("null")}));
    QVERIFY(CameraList::isEmptyList({}));
    QVERIFY(!CameraList::isEmptyList({QStringLiteral("describe=C url=rtsp://127.0.0.1")}));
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

    CameraList::Entry e;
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

    CameraList::Entry e;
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
                               "subStream=s\t\tgroupName=G\t\t\r\n";
    QVERIFY(root.write("Document/exitedIPC.txt", content));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("line 1 has too few fields, skipped"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as .*exitedIPC.txt.damaged"));
    const QList<CameraList::Record> loaded = CameraList::load(root.filePath("Document/exitedIPC.txt"), "Group-1");
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.at(0).name, QStringLiteral("B"));
    QCOMPARE(loaded.at(0).group, QStringLiteral("G"));
    QCOMPARE(root.read("Document/exitedIPC.txt.damaged"), content);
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
    QCOMPARE(CameraList::withoutCredentials(loaded.at(0).mainStream), QStringLiteral("rtsp://10.0.0.5/main"));
}

QTEST_GUILESS_MAIN(TestCameraList)
#include "tst_cameralist.moc"
