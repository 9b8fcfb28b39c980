#include <QSignalSpy>
#include <QTest>

#include "tests/support/spywait.h"

#include <QStandardItemModel>
#include <QTcpServer>

#include "tests/support/onvifpeer.h"
#include "tests/support/rtsppeer.h"
#include "video/cameratable.h"
#include "video/cameraverification.h"
#include "video/cfgonvifwait.h"
#include "video/convifsearch.h"

// Verification of camera rows against a loopback ONVIF camera: stream addresses learnt by ONVIF,
// the direct stream check when ONVIF fails, the warning when both fail, and the switching of
// checked rows between main and sub streams.
class TestCameraVerification : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void onvifAnswerStoresBothAddresses_data();
    void onvifAnswerStoresBothAddresses();
    void knownAddressPlaysAtOnce();
    void failedOnvifFallsBackToTheStream();
    void failedOnvifWarnsWhy_data();
    void failedOnvifWarnsWhy();
    void mainAndSubStreamSwitching();
    void repliesForMissingRowsAreIgnored();

private:
    void addCamera(const QString &url, const QString &user, const QString &password, int mask);

    OnvifPeer *peer = nullptr;
    COnvifSearch *search = nullptr;
    QStandardItemModel *model = nullptr;
    CameraVerification *verification = nullptr;
};

void TestCameraVerification::init()
{
    peer = new OnvifPeer;
    OnvifPeer::Config config;
    config.user = "admin";
    config.password = "s3cret";
    config.streamUris.insert("main", "rtsp://127.0.0.1:8554/main");
    config.streamUris.insert("sub", "rtsp://127.0.0.1:8554/sub");
    peer->setConfig(config);
    search = new COnvifSearch;
    search->startThread();
    model = new QStandardItemModel;
    CameraTable::setHeaders(model);
    verification = new CameraVerification(model);
    connect(verification, &CameraVerification::sgn_sendMediaAddr, search, &COnvifSearch::slot_getMediaAddr);
    connect(search, &COnvifSearch::sgn_sendMediaStreamURI, verification, &CameraVerification::getMediaStreamURI);
    connect(search, &COnvifSearch::sgn_sendVideoStreamURI, verification, &CameraVerification::getVideoStreamURI);
}

void TestCameraVerification::cleanup()
{
    delete verification;
    delete model;
    delete search;
    delete peer;
}

void TestCameraVerification::addCamera(const QString &url, const QString &user, const QString &password, int mask)
{
    CameraTable::Camera c;
    c.name = QStringLiteral("Camera-%1").arg(model->rowCount() + 1);
    c.group = "Group-1";
    c.url = url;
    c.storedUrl = url;
    c.user = user;
    c.password = password;
    c.mask = mask;
    CameraTable::appendRow(model, c);
}

void TestCameraVerification::onvifAnswerStoresBothAddresses_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("mainUri");   // as the camera answers
    QTest::addColumn<QString>("shown");     // in the URL cell and the record
    QTest::addColumn<QString>("played");
    QTest::newRow("plain") << "s3cret" << "rtsp://127.0.0.1:8554/main" << "rtsp://127.0.0.1:8554/main"
                           << "rtsp://admin:s3cret@127.0.0.1:8554/main";
    // The digest is made of the password itself; the played address carries it encoded.
    QTest::newRow("password moving the host") << "x@203.0.113.9/" << "rtsp://127.0.0.1:8554/main"
                                              << "rtsp://127.0.0.1:8554/main"
                                              << "rtsp://admin:x%40203.0.113.9%2F@127.0.0.1:8554/main";
    // A blank in the camera's address is kept as "%20", so the list file reads it back whole.
    QTest::newRow("blank in the address") << "s3cret" << "rtsp://127.0.0.1:8554/live 1"
                                          << "rtsp://127.0.0.1:8554/live%201"
                                          << "rtsp://admin:s3cret@127.0.0.1:8554/live%201";
}

void TestCameraVerification::onvifAnswerStoresBothAddresses()
{
    QFETCH(QString, password);
    QFETCH(QString, mainUri);
    QFETCH(QString, shown);
    OnvifPeer::Config config = peer->config();
    config.password = password;
    config.streamUris.insert("main", mainUri);
    peer->setConfig(config);
    addCamera("rtsp://" + peer->host(), "admin", password, 77);
    QSignalSpy wait(verification, &CameraVerification::waitRequested);
    QSignalSpy done(verification, &CameraVerification::waitDone);
    QSignalSpy play(verification, &CameraVerification::playRequested);
    verification->VerifyExited_clicked(0);
    QCOMPARE(wait.size(), 1);
    QCOMPARE(wait.at(0).at(0).toString(), CFGOnvifWait::verifyingText());
    QVERIFY(waitForSignals(play, 1, 15000));
    QCOMPARE(done.size(), 1);
    QTEST(play.at(0).at(0).toString(), "played");
    // The URL cell shows the main address without credentials; the sub address follows.
    QCOMPARE(CameraTable::camera(model, 0).url, shown);
    QTRY_COMPARE_WITH_TIMEOUT(verification->record(0).streamuri[1], QStringLiteral("rtsp://127.0.0.1:8554/sub"), 15000);
    QCOMPARE(verification->record(0), (StreamUriInfo{{shown, "rtsp://127.0.0.1:8554/sub"}, 77}));
    for (const OnvifPeer::Call &call : peer->calls()) {
        if (call.hasToken)
            QVERIFY(call.digestOk);
    }
}

void TestCameraVerification::knownAddressPlaysAtOnce()
{
    addCamera("rtsp://127.0.0.1:8554/sub", "admin", "s3cret", 5);
    addCamera("rtsp://127.0.0.1:8554/main", "", "", 6);
    verification->setRecord(0, {{"rtsp://127.0.0.1:8554/main", "rtsp://127.0.0.1:8554/sub"}, 5});
    verification->setRecord(1, {{"rtsp://127.0.0.1:8554/main", "rtsp://127.0.0.1:8554/sub"}, 6});
    QSignalSpy query(verification, &CameraVerification::sgn_sendMediaAddr);
    QSignalSpy play(verification, &CameraVerification::playRequested);
    verification->VerifyExited_clicked(0);
    verification->VerifyExited_clicked(1);
    verification->VerifyExited_clicked(2);    // no such row
    verification->VerifyExited_clicked(-1);
    QVERIFY(query.isEmpty());
    QCOMPARE(play.size(), 2);
    QCOMPARE(play.at(0).at(0).toString(), QStringLiteral("rtsp://admin:s3cret@127.0.0.1:8554/sub"));
    QCOMPARE(play.at(1).at(0).toString(), QStringLiteral("rtsp://127.0.0.1:8554/main"));

    // An edited URL cell asks again, without the old credentials and with the row's.
    CameraTable::setUrl(model, 0, "rtsp://olduser:oldpass@" + peer->host() + "/x");
    verification->VerifyExited_clicked(0);
    QCOMPARE(query.size(), 1);
    QCOMPARE(query.at(0).at(0).toString(), "rtsp://admin:s3cret@" + peer->host() + "/x`0");
}

void TestCameraVerification::failedOnvifFallsBackToTheStream()
{
    // The RTSP server answers no ONVIF request, but its address is a stream.
    RtspPeer rtsp;
    QVERIFY2(rtsp.start(), qPrintable(rtsp.errorText()));
    addCamera(rtsp.url("/mjpg0"), "", "", 31);
    QSignalSpy play(verification, &CameraVerification::playRequested);
    QSignalSpy warning(verification, &CameraVerification::warningRequested);
    verification->VerifyExited_clicked(0);
    QVERIFY(waitForSignals(play, 1, 30000));
    QVERIFY(warning.isEmpty());
    QCOMPARE(play.at(0).at(0).toString(), rtsp.url("/mjpg0"));
    // The plain address serves as main and sub stream.
    QCOMPARE(verification->record(0), (StreamUriInfo{{rtsp.url("/mjpg0"), rtsp.url("/mjpg0")}, 31}));
}

void TestCameraVerification::failedOnvifWarnsWhy_data()
{
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("text");
    QTest::newRow("nobody at the port") << "closed"
                                        << "Video acquisition failed. The camera is not reachable: please check its "
                                           "address and the network.";
    QTest::newRow("credentials refused")
        << "password" << "Video acquisition failed.Please confirm that your username and password are correct!";
    QTest::newRow("media service on another host")
        << "foreign" << "Video acquisition failed. The camera answered with an error and gave no stream address.";
}

// ONVIF fails, then the stream check of the URL cell fails within its time-outs: the warning
// names the reason ONVIF gave.
void TestCameraVerification::failedOnvifWarnsWhy()
{
    QFETCH(QString, why);
    QString url = "rtsp://" + peer->host() + "/live";
    QString password = "s3cret";
    if (why == "closed") {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        url = QStringLiteral("rtsp://127.0.0.1:%1/live").arg(closed.serverPort());
    } else if (why == "password") {
        password = "wrong";
    } else {
        OnvifPeer::Config config = peer->config();
        config.mediaAddress = QStringLiteral("http://127.0.0.2:%1/onvif/media_service").arg(peer->httpPort());
        peer->setConfig(config);
    }
    connect(search, &COnvifSearch::sgn_mediaQueryFailed, verification, &CameraVerification::mediaQueryFailed);
    addCamera(url, "admin", password, 9);
    QSignalSpy done(verification, &CameraVerification::waitDone);
    QSignalSpy play(verification, &CameraVerification::playRequested);
    QSignalSpy warning(verification, &CameraVerification::warningRequested);
    verification->VerifyExited_clicked(0);
    QVERIFY(waitForSignals(warning, 1, 30000));
    QCOMPARE(warning.at(0).at(0).toString(), QStringLiteral("Warning:"));
    QTEST(warning.at(0).at(1).toString(), "text");
    QCOMPARE(done.size(), 1);
    QVERIFY(play.isEmpty());
    QVERIFY(verification->streams().isEmpty());
    QCOMPARE(CameraTable::camera(model, 0).url, url);
}

void TestCameraVerification::mainAndSubStreamSwitching()
{
    addCamera("rtsp://10.0.0.1/a", "", "", 1);
    addCamera("rtsp://10.0.0.2/a", "", "", 2);
    addCamera("rtsp://10.0.0.3/a", "", "", 3);
    verification->setRecord(0, {{"rtsp://10.0.0.1/main", "rtsp://10.0.0.1/sub"}, 1});
    verification->setRecord(1, {{"rtsp://10.0.0.2/main", "rtsp://10.0.0.2/sub"}, 99});   // another row's record
    CameraTable::setChecked(model, 0, true);
    CameraTable::setChecked(model, 1, true);
    verification->on_pushButton_3_clicked();
    QCOMPARE(CameraTable::camera(model, 0).url, QStringLiteral("rtsp://10.0.0.1/sub"));
    QCOMPARE(CameraTable::camera(model, 1).url, QStringLiteral("rtsp://10.0.0.2/a"));
    QCOMPARE(CameraTable::camera(model, 2).url, QStringLiteral("rtsp://10.0.0.3/a"));
    verification->on_pushButton_mainStream_clicked();
    QCOMPARE(CameraTable::camera(model, 0).url, QStringLiteral("rtsp://10.0.0.1/main"));
    // After the switch the preview plays the known address at once.
    QSignalSpy play(verification, &CameraVerification::playRequested);
    verification->VerifyExited_clicked(0);
    QCOMPARE(play.size(), 1);
}

void TestCameraVerification::repliesForMissingRowsAreIgnored()
{
    addCamera("rtsp://10.0.0.1/a", "", "", 1);
    QSignalSpy play(verification, &CameraVerification::playRequested);
    QSignalSpy done(verification, &CameraVerification::waitDone);
    verification->getMediaStreamURI("rtsp://10.0.0.1/main`5");
    verification->getMediaStreamURI("rtsp://10.0.0.1/main`x");
    verification->getVideoStreamURI("rtsp://10.0.0.1/sub`3");
    QVERIFY(play.isEmpty());
    QCOMPARE(done.size(), 2);   // the wait box still closes
    QVERIFY(verification->streams().isEmpty());
    QCOMPARE(CameraTable::camera(model, 0).url, QStringLiteral("rtsp://10.0.0.1/a"));
}

QTEST_MAIN(TestCameraVerification)
#include "tst_cameraverification.moc"
