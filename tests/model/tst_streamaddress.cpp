#include <QTest>

#include "model/streamaddress.h"

// The one address parser and builder: whatever a user name or password holds, the host stays
// the host, the log shows no password and stripping leaves the bare address.
class TestStreamAddress : public QObject
{
    Q_OBJECT

private slots:
    void passwords_data();
    void builtAddressKeepsItsHost();
    void builtAddressKeepsItsHost_data() { passwords_data(); }
    void typedAddressParses();
    void typedAddressParses_data();
    void redactInText_data();
    void redactInText();
    void encodeBlanks();
};

void TestStreamAddress::passwords_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << "admin" << "12345";
    QTest::newRow("slash") << "admin" << "pa/ss";
    QTest::newRow("at") << "admin" << "p@ss";
    QTest::newRow("colon") << "admin" << "p:a:ss";
    QTest::newRow("percent") << "admin" << "%2F%40";
    QTest::newRow("another host") << "admin" << "x@203.0.113.9/";
    QTest::newRow("hash and question") << "admin" << "x#y?z";
    QTest::newRow("blank") << "admin" << "a b";
    QTest::newRow("at and colon in user") << "ad@m:in" << "pw";
    QTest::newRow("empty") << "" << "";
}

void TestStreamAddress::builtAddressKeepsItsHost()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    const QString plain = QStringLiteral("rtsp://10.0.0.5:554/live/ch1?x=1");
    const QString built = StreamAddress::withCredentials(plain, user, password);
    const StreamAddress::Parts p = StreamAddress::parse(built);
    QCOMPARE(p.host, QStringLiteral("10.0.0.5:554"));
    QCOMPARE(p.rest, QStringLiteral("/live/ch1?x=1"));
    QCOMPARE(p.user, user);
    QCOMPARE(p.password, password);
    QVERIFY(!built.contains(' '));
    // Qt's own reading agrees on the host.
    const QUrl url(built, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.host(), QStringLiteral("10.0.0.5"));
    QCOMPARE(url.password(QUrl::FullyDecoded), password);
    QCOMPARE(StreamAddress::withoutCredentials(built), plain);
    // Built twice: the credentials are replaced, not stacked.
    QCOMPARE(StreamAddress::withCredentials(built, user, password), built);
    if (password.size() > 1) {
        const QString shown = StreamAddress::redact(QStringLiteral("ToARM:<config,board,input,5,url,3,") + built + '>');
        QVERIFY2(!shown.contains(QString::fromLatin1(QUrl::toPercentEncoding(password))), qPrintable(shown));
        QVERIFY(shown.contains("10.0.0.5:554/live/ch1?x=1>"));
    }
}

void TestStreamAddress::typedAddressParses_data()
{
    // Typed or saved by older versions: the credentials as they stand, not encoded.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("plain");
    QTest::newRow("plain") << "rtsp://admin:12345@10.0.0.5/x" << "admin" << "12345" << "10.0.0.5"
                           << "rtsp://10.0.0.5/x";
    QTest::newRow("slash") << "rtsp://admin:pa/ss@10.0.0.5/x" << "admin" << "pa/ss" << "10.0.0.5"
                           << "rtsp://10.0.0.5/x";
    QTest::newRow("at") << "rtsp://admin:p@ss@10.0.0.5:554/x" << "admin" << "p@ss" << "10.0.0.5:554"
                        << "rtsp://10.0.0.5:554/x";
    QTest::newRow("colon") << "rtsp://admin:p:a@10.0.0.5" << "admin" << "p:a" << "10.0.0.5" << "rtsp://10.0.0.5";
    QTest::newRow("encoded percent") << "rtsp://admin:50%25@10.0.0.5/x" << "admin" << "50%" << "10.0.0.5"
                                     << "rtsp://10.0.0.5/x";
    QTest::newRow("empty credentials") << "rtsp://:@10.0.0.5/x" << "" << "" << "10.0.0.5" << "rtsp://10.0.0.5/x";
    QTest::newRow("at in the path") << "rtsp://10.0.0.5/s@x" << "" << "" << "10.0.0.5" << "rtsp://10.0.0.5/s@x";
    QTest::newRow("no credentials") << "rtsp://10.0.0.5:8554/live" << "" << "" << "10.0.0.5:8554"
                                    << "rtsp://10.0.0.5:8554/live";
    QTest::newRow("ipv6") << "http://u:p@[fe80::1]:80/x" << "u" << "p" << "[fe80::1]:80" << "http://[fe80::1]:80/x";
}

void TestStreamAddress::typedAddressParses()
{
    QFETCH(QString, address);
    QFETCH(QString, password);
    const StreamAddress::Parts p = StreamAddress::parse(address);
    QTEST(p.user, "user");
    QCOMPARE(p.password, password);
    QTEST(p.host, "host");
    QTEST(StreamAddress::withoutCredentials(address), "plain");
    if (!password.isEmpty()) {
        const QString shown = StreamAddress::redact(address);
        QVERIFY2(!shown.contains(QStringLiteral(":") + password + QStringLiteral("@")), qPrintable(shown));
        QVERIFY(shown.endsWith(p.host + p.rest));
        QVERIFY(shown.contains(":***@"));
    }
}

void TestStreamAddress::redactInText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("command") << "<config,board,input,5,url,3,rtsp://admin:pw@10.0.0.5/x>"
                             << "<config,board,input,5,url,3,rtsp://admin:***@10.0.0.5/x>";
    QTest::newRow("two addresses") << "a rtsp://u:p@h1/x and http://v:q@h2 end"
                                   << "a rtsp://u:***@h1/x and http://v:***@h2 end";
    QTest::newRow("drag text") << "Lobby`rtsp://admin:pa/ss@10.0.0.5/x`7" << "Lobby`rtsp://admin:***@10.0.0.5/x`7";
    QTest::newRow("user only") << "rtsp://admin@10.0.0.5/x" << "rtsp://admin@10.0.0.5/x";
    QTest::newRow("none") << "no address here" << "no address here";
}

void TestStreamAddress::redactInText()
{
    QFETCH(QString, text);
    QTEST(StreamAddress::redact(text), "shown");
}

void TestStreamAddress::encodeBlanks()
{
    QCOMPARE(StreamAddress::encodeBlanks("rtsp://192.168.0.12/live 1\tx"), QStringLiteral("rtsp://192.168.0.12/live%201%09x"));
    QCOMPARE(StreamAddress::encodeBlanks("rtsp://10.0.0.1/a"), QStringLiteral("rtsp://10.0.0.1/a"));
}

QTEST_GUILESS_MAIN(TestStreamAddress)
#include "tst_streamaddress.moc"
