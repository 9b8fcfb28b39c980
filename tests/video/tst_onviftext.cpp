#include <QTest>

#include "model/streamaddress.h"

#include <QStandardItemModel>

#include "video/cameratable.h"
#include "video/onvif/onviftext.h"

class TestOnvifText : public QObject
{
    Q_OBJECT

private slots:
    void mediaArgument_data();
    void mediaArgument();
    void transportHost_data();
    void transportHost();
    void hostName_data();
    void hostName();
    void credentials_data();
    void credentials();
    void digestVector();
    void freshTokens();
    void createdText();
    void cameraAddresses_data();
    void cameraAddresses();
    void masksNeverRepeat();
    void streamsFollowTheirRows();
};

void TestOnvifText::mediaArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("valid");

    QTest::newRow("credentials and path") << "rtsp://admin:secret@192.168.1.64/live`7" << "7" << "admin"
                                          << "secret" << "192.168.1.64" << true;
    QTest::newRow("no credentials, port") << "rtsp://192.168.1.64:8080`12" << "12" << "" << "" << "192.168.1.64:8080"
                                          << true;
    QTest::newRow("empty password") << "rtsp://admin:@192.168.1.64/x`3" << "3" << "admin" << "" << "192.168.1.64"
                                    << true;
    QTest::newRow("password with colon and at") << "rtsp://admin:p:a@ss@10.0.0.2:554/s`1" << "1" << "admin"
                                                << "p:a@ss" << "10.0.0.2:554" << true;
    QTest::newRow("password with slash") << "rtsp://admin:pa/ss@10.0.0.5/x`2" << "2" << "admin" << "pa/ss"
                                         << "10.0.0.5" << true;
    QTest::newRow("encoded password") << "rtsp://admin:x%40203.0.113.9%2F@10.0.0.5/x`4" << "4" << "admin"
                                      << "x@203.0.113.9/" << "10.0.0.5" << true;
    QTest::newRow("no host") << "rtsp://`0" << "0" << "" << "" << "" << false;
    QTest::newRow("host with space") << "rtsp://bad host/`0" << "0" << "" << "" << "bad host" << false;
}

void TestOnvifText::mediaArgument()
{
    QFETCH(QString, argument);
    const OnvifText::MediaTarget t = OnvifText::parseMediaArgument(argument);
    QTEST(t.tag, "tag");
    QTEST(t.user, "user");
    QTEST(t.password, "password");
    QTEST(t.host, "host");
    QTEST(t.valid, "valid");
    if (t.valid)
        QCOMPARE(OnvifText::deviceServiceAddress(t.host), "http://" + t.host + "/onvif/device_service");
}

void TestOnvifText::transportHost_data()
{
    QTest::addColumn<QString>("xaddrs");
    QTest::addColumn<QString>("host");
    QTest::newRow("port") << "http://192.168.1.64:8080/onvif/device_service" << "192.168.1.64:8080";
    QTest::newRow("no port") << "http://192.168.1.64/onvif/device_service" << "192.168.1.64";
    QTest::newRow("no path") << "http://10.1.1.1" << "10.1.1.1";
    QTest::newRow("two addresses") << " http://10.1.1.1/a http://[fe80::1]/b" << "10.1.1.1";
}

void TestOnvifText::transportHost()
{
    QFETCH(QString, xaddrs);
    QTEST(OnvifText::hostOfTransportAddress(xaddrs), "host");
}

void TestOnvifText::hostName_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    QTest::newRow("port and path") << "http://127.0.0.1:8080/onvif/media" << "127.0.0.1";
    QTest::newRow("credentials") << "rtsp://u:p@Camera.Lan:554/s" << "camera.lan";
    QTest::newRow("ipv6") << "http://[fe80::1]:80/x" << "fe80::1";
    QTest::newRow("nothing") << "" << "";
}

void TestOnvifText::hostName()
{
    QFETCH(QString, address);
    QTEST(OnvifText::hostName(address), "host");
}

void TestOnvifText::credentials_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("expected");
    QTest::newRow("inserted") << "rtsp://192.168.1.64:554/stream1" << "rtsp://admin:secret@192.168.1.64:554/stream1";
    QTest::newRow("named in the query")
        << "rtsp://192.168.1.64/s?username=admin&password=secret" << "rtsp://192.168.1.64/s?username=admin&password=secret";
    QTest::newRow("only one named") << "rtsp://10.0.0.1/s?username=a" << "rtsp://admin:secret@10.0.0.1/s?username=a";
    QTest::newRow("camera's own credentials replaced") << "rtsp://x:y@10.0.0.1/s" << "rtsp://admin:secret@10.0.0.1/s";
}

void TestOnvifText::credentials()
{
    QFETCH(QString, uri);
    QTEST(OnvifText::insertCredentials(uri, QStringLiteral("admin"), QStringLiteral("secret")), "expected");
}

void TestOnvifText::digestVector()
{
    const QByteArray nonce = QByteArray::fromBase64("LKqI6G/AikKCQrN0zqZFlg==");
    QCOMPARE(OnvifText::passwordDigest(nonce, QStringLiteral("2010-09-16T07:50:45Z"), QStringLiteral("userpassword")),
             QStringLiteral("tuOSpGlFlIXsozq4HFNeeGeFLEI="));
}

void TestOnvifText::freshTokens()
{
    const QByteArray a = OnvifText::freshNonce();
    const QByteArray b = OnvifText::freshNonce();
    QCOMPARE(a.size(), 16);
    QVERIFY(a != b);
    const QString id = OnvifText::messageId();
    QVERIFY(id.startsWith("urn:uuid:"));
    QVERIFY(id != OnvifText::messageId());
}

void TestOnvifText::createdText()
{
    // The Created text is UTC with leading zeros, whatever the local zone.
    const QDateTime when(QDate(2024, 3, 5), QTime(9, 7, 3), Qt::OffsetFromUTC, 2 * 3600);
    QCOMPARE(OnvifText::createdText(when), QStringLiteral("2024-03-05T07:07:03Z"));
}

void TestOnvifText::cameraAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("plain");
    QTest::newRow("credentials") << "rtsp://admin:secret@192.168.1.64:554/s" << "rtsp://192.168.1.64:554/s";
    QTest::newRow("at in password") << "rtsp://a:b@c@10.0.0.1/s" << "rtsp://10.0.0.1/s";
    QTest::newRow("empty credentials") << "rtsp://:@10.0.0.1" << "rtsp://10.0.0.1";
    QTest::newRow("none") << "rtsp://10.0.0.1/s@x" << "rtsp://10.0.0.1/s@x";
}

void TestOnvifText::cameraAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, plain);
    QCOMPARE(StreamAddress::withoutCredentials(address), plain);
    QCOMPARE(StreamAddress::withCredentials(plain, "u", "p"), QString(plain).replace("rtsp://", "rtsp://u:p@"));
}

void TestOnvifText::masksNeverRepeat()
{
    QStandardItemModel model;
    CameraTable::setHeaders(&model);
    // A generator stuck on one value still gives distinct masks.
    for (int i = 0; i < 5; ++i) {
        CameraTable::Camera c;
        c.name = QStringLiteral("Camera-%1").arg(i + 1);
        c.mask = CameraTable::drawMask(&model, [](int) { return 42; });
        CameraTable::appendRow(&model, c);
    }
    QSet<int> masks;
    for (int r = 0; r < model.rowCount(); ++r) {
        const int m = CameraTable::mask(&model, r);
        QVERIFY(m >= 0 && m < 10000);
        masks.insert(m);
    }
    QCOMPARE(masks.size(), 5);
}

void TestOnvifText::streamsFollowTheirRows()
{
    // Rows 0, 1, 2 with masks 10, 20, 30; row 1 is deleted and the survivors get new masks.
    QMap<int, StreamUriInfo> streams;
    streams.insert(0, {{"rtsp://a/main", "rtsp://a/sub"}, 10});
    streams.insert(1, {{"rtsp://b/main", "rtsp://b/sub"}, 20});
    streams.insert(2, {{"rtsp://c/main", "rtsp://c/sub"}, 30});
    const QMap<int, StreamUriInfo> moved = CameraTable::remapStreams(streams, {10, 30}, {11, 31});
    QCOMPARE(moved.size(), 2);
    QCOMPARE(moved.value(0), (StreamUriInfo{{"rtsp://a/main", "rtsp://a/sub"}, 11}));
    QCOMPARE(moved.value(1), (StreamUriInfo{{"rtsp://c/main", "rtsp://c/sub"}, 31}));
}

QTEST_GUILESS_MAIN(TestOnvifText)
#include "tst_onviftext.moc"
