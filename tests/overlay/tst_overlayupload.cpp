// The banner and background-picture dialogs: what they draw, what they refuse, and their uploads
// through the real link to the fake processor, which acknowledges the packets.
#include "overlay/cfgbackpicture.h"
#include "link/linkreach.h"
#include "tests/support/linkquery.h"
#include "overlay/cfgbannerconfig.h"
#include "overlay/displaycapture.h"
#include "overlay/pictureupload.h"
#include "tests/support/fakeprocessor.h"
#include "tests/support/linkharness.h"
#include "tests/support/uploadresponder.h"
#include "tests/wall/walltestkit.h"
#include "widgets/noticeboard.h"
#include "widgets/yzk_msgbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace WallTestKit;

class TestOverlayUpload : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void bannerGrowsToTheLineHeight();
    void scrollingBannerIsAtMost512High_data();
    void scrollingBannerIsAtMost512High();
    void bannerHeightIsClampedToTheWall();
    void bannerRefusals_data();
    void bannerRefusals();
    void horizontalCentringIsUndone();
    void backgroundPictureSize_data();
    void backgroundPictureSize();
    void unreadablePictureIsRefused();
    void captureNeedsASecondDisplay();

    void backgroundUploadThroughTheLink();
    void failureStatusStopsTheUpload();
    void silentProcessorTimesOut();
    void bannerUploadThroughTheLink();
    void applyingWaitsForAFinishedUpload_data();
    void applyingWaitsForAFinishedUpload();
    void secondUploadWaitsForTheFirst_data();
    void secondUploadWaitsForTheFirst();
    void refusalGoesWhenTheUploadEnds_data();
    void refusalGoesWhenTheUploadEnds();
    void uploadInTheOtherDialogWaits_data();
    void uploadInTheOtherDialogWaits();
    void lateEraseAcknowledgementIsNotTheNextUploads_data();
    void lateEraseAcknowledgementIsNotTheNextUploads();
    void eraseAcknowledgementGivenUpComesDuringTheNextErase_data();
    void eraseAcknowledgementGivenUpComesDuringTheNextErase();
    void closingStopsTheUpload_data();
    void closingStopsTheUpload();
    void closingDuringTheEraseWaitsForIt_data();
    void closingDuringTheEraseWaitsForIt();

private:
    std::unique_ptr<TempProgramRoot> root;
    QTemporaryDir files;

    QString pictureFile(QSize size, const char *name);
    void setBanner(int wall, const BannerInfo &banner);
    // Wall 0's banner small enough for a few packets.
    void setSmallBanner();
    std::unique_ptr<CFGBannerConfig> openBanner(int wall);
    std::unique_ptr<CFGBackPicture> openBackPicture(int wall);
};

namespace {

template <class T>
T *widget(QWidget *dialog, const char *name)
{
    return namedChild<T>(dialog, name);
}

// A dialog of `wall`, shown.
template <class Dialog>
std::unique_ptr<Dialog> openOn(int wall, const char *what)
{
    std::unique_ptr<Dialog> d(new Dialog);
    d->setScreenWall(wall);
    d->show();
    if (!QTest::qWaitForWindowExposed(d.get()))
        qWarning() << "the" << what << "dialog was not exposed";
    return d;
}

QStringList boxTexts(const ModalDriver &driver)
{
    QStringList out;
    for (const ModalDriver::Box &b : driver.boxes)
        out << b.text;
    return out;
}

} // namespace

void TestOverlayUpload::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    // Walls 0 and 1: 2 x 2 screens (3840 x 2160); wall 2 the same, for the refusal.
    Globals::spliceNumber = 3;
    Globals::setWallInfoInit();
    Globals::setInputInfoInit(8);
    for (int w = 0; w < 3; ++w)
        Globals::setWallInfo(makeWall(w, 2, 2), w);
    setOperatorWithAllRights();
    Commandlayer::setLinkState(LinkNetwork);
    takeSent();
    PictureUpload::forgetOwed();
    PictureUpload::setOwedWait(PictureUpload::kDefaultTimeoutMs);
}

void TestOverlayUpload::cleanup()
{
    Commandlayer::setLinkState(LinkDisconnected);
    takeSent();
    root.reset();
}

QString TestOverlayUpload::pictureFile(QSize size, const char *name)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    const QString path = files.filePath(QLatin1String(name));
    image.save(path);
    return path;
}

void TestOverlayUpload::setBanner(int wall, const BannerInfo &banner)
{
    WallInfo w = Globals::getWallInfo(wall);
    w.bannerInfo = banner;
    Globals::setWallInfo(w, wall);
}

void TestOverlayUpload::setSmallBanner()
{
    BannerInfo b = BannerInfo::makeDefault();
    b.font = QFont(QStringLiteral("Times"), 4);
    b.showSize = QRect(0, 0, 700, 300);
    setBanner(0, b);
}

std::unique_ptr<CFGBannerConfig> TestOverlayUpload::openBanner(int wall)
{
    return openOn<CFGBannerConfig>(wall, "banner");
}

std::unique_ptr<CFGBackPicture> TestOverlayUpload::openBackPicture(int wall)
{
    return openOn<CFGBackPicture>(wall, "background");
}

void TestOverlayUpload::bannerGrowsToTheLineHeight()
{
    BannerInfo b = BannerInfo::makeDefault();
    b.font = QFont(QStringLiteral("Times"), 12);
    b.showSize = QRect(0, 0, 1920, 50);
    setBanner(0, b);
    auto dialog = openBanner(0);
    QFont drawn = b.font;
    drawn.setPointSize(120);
    const int lineHeight = QFontMetrics(drawn).height();
    QVERIFY(lineHeight - 20 > 50);
    QCOMPARE(dialog->record().bannerInfo.showSize.height(), lineHeight);
    QCOMPARE(dialog->transferPicture().size(), QSize(1920, lineHeight));
}

void TestOverlayUpload::scrollingBannerIsAtMost512High_data()
{
    QTest::addColumn<bool>("scroll");
    QTest::addColumn<int>("height");
    QTest::newRow("scrolling") << true << 512;
    QTest::newRow("still") << false << 600;
}

void TestOverlayUpload::scrollingBannerIsAtMost512High()
{
    QFETCH(bool, scroll);
    QFETCH(int, height);
    BannerInfo b = BannerInfo::makeDefault();
    b.showSize = QRect(0, 0, 1920, 600);
    b.rollEnable = scroll;
    setBanner(0, b);
    auto dialog = openBanner(0);
    QCOMPARE(dialog->transferPicture().size(), QSize(1920, height));
}

void TestOverlayUpload::bannerHeightIsClampedToTheWall()
{
    auto dialog = openBanner(0);
    widget<QSpinBox>(dialog.get(), "spFontShowHeight")->setValue(5000);
    QCOMPARE(dialog->record().bannerInfo.showSize.height(), 2160);
    ModalDriver driver;
    widget<QPushButton>(dialog.get(), "btnWrite")->click();
    QCOMPARE(boxTexts(driver), QStringList{});
    const QStringList flash = startingWith(takeSent(), "<config,board,output,banner,flash,");
    QCOMPARE(flash.size(), 1);
    const QStringList values = flash.first().chopped(1).split(QLatin1Char(',')).mid(5);
    QCOMPARE(values.at(5), QStringLiteral("2160"));   // picture height
    QCOMPARE(values.at(9), QStringLiteral("2160"));   // display area height
}

void TestOverlayUpload::bannerRefusals_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("message");
    QTest::newRow("third wall") << 2 << 1920 << true << "Only Support Splice 1&2!!!";
    QTest::newRow("no network") << 0 << 1920 << false << "Please connect by Network";
    QTest::newRow("no width") << 0 << 0 << true << "Display area width or height cannot be 0";
}

void TestOverlayUpload::bannerRefusals()
{
    QFETCH(int, wall);
    QFETCH(int, width);
    QFETCH(bool, network);
    QFETCH(QString, message);
    auto dialog = openBanner(wall);
    widget<QSpinBox>(dialog.get(), "spFontShowWidth")->setValue(width);
    Commandlayer::setLinkState(network ? LinkNetwork : LinkDisconnected);
    takeSent();
    ModalDriver driver;
    widget<QPushButton>(dialog.get(), "btnWrite")->click();
    QCOMPARE(boxTexts(driver), QStringList{message});
    QCOMPARE(driver.boxes.first().title, QStringLiteral("Tips"));
    QCOMPARE(takeSent(), QStringList{});
    QCOMPARE(dialog->upload()->state(), PictureUpload::Idle);
}

void TestOverlayUpload::horizontalCentringIsUndone()
{
    BannerInfo b = BannerInfo::makeDefault();
    b.location = QPoint(37, 0);
    setBanner(0, b);
    auto dialog = openBanner(0);
    widget<QPushButton>(dialog.get(), "btnCharsHCenter")->click();
    QVERIFY(dialog->record().bannerInfo.location.x() != 37);
    QCOMPARE(widget<QSpinBox>(dialog.get(), "spLocationX")->value(), dialog->record().bannerInfo.location.x());
    widget<QPushButton>(dialog.get(), "btnCharsHCenter")->click();
    QCOMPARE(dialog->record().bannerInfo.location.x(), 37);
}

void TestOverlayUpload::backgroundPictureSize_data()
{
    QTest::addColumn<QSize>("file");
    QTest::addColumn<int>("generation");
    QTest::addColumn<QSize>("picture");
    QTest::newRow("720p stays on generation 2") << QSize(1280, 720) << 2 << QSize(1280, 720);
    QTest::newRow("720p stretched on generation 1") << QSize(1280, 720) << 1 << QSize(3840, 2160);
    QTest::newRow("4000 x 3000 scaled down") << QSize(4000, 3000) << 2 << QSize(3840, 2160);
}

void TestOverlayUpload::backgroundPictureSize()
{
    QFETCH(QSize, file);
    QFETCH(int, generation);
    QFETCH(QSize, picture);
    WallInfo w = Globals::getWallInfo(0);
    w.boardGeneration = generation;
    Globals::setWallInfo(w, 0);
    auto dialog = openBackPicture(0);
    QVERIFY(dialog->loadPicture(pictureFile(file, "picture.png")));
    QCOMPARE(dialog->picture().size(), picture);
    QCOMPARE(widget<QPushButton>(dialog.get(), "btnBackpicFlash")->isEnabled(), generation == 2);
    QCOMPARE(widget<QPushButton>(dialog.get(), "btnBackpicFreeze")->isEnabled(), generation == 1);
    if (file == QSize(1280, 720) && generation == 2) {
        widget<QPushButton>(dialog.get(), "btnBackpicFlash")->click();
        QCOMPARE(dialog->upload()->packetCount(), 728);
        QCOMPARE(startingWith(takeSent(), "<config,board,output,backpic,flash,").size(), 1);
        QCOMPARE(dialog->record().backpicInfo.backpicSize, QRect(0, 0, 1280, 720));
    }
}

void TestOverlayUpload::unreadablePictureIsRefused()
{
    QFile bad(files.filePath(QStringLiteral("bad.png")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    auto dialog = openBackPicture(0);
    ModalDriver driver;
    QVERIFY(!dialog->loadPicture(bad.fileName()));
    QCOMPARE(driver.boxes.size(), 1);
    QVERIFY(!widget<QPushButton>(dialog.get(), "btnBackpicFlash")->isEnabled());
    QVERIFY(dialog->picture().isNull());
}

void TestOverlayUpload::captureNeedsASecondDisplay()
{
    if (QGuiApplication::screens().size() > 1)
        QSKIP("this desktop has a second display");
    WallInfo w = Globals::getWallInfo(0);
    w.boardGeneration = 1;
    Globals::setWallInfo(w, 0);
    auto dialog = openBackPicture(0);
    QVERIFY(dialog->loadPicture(pictureFile(QSize(64, 64), "small.png")));
    {
        ModalDriver driver;
        widget<QPushButton>(dialog.get(), "btnBackpicFreeze")->click();
        QCOMPARE(boxTexts(driver),
                 QStringList{"The picture is shown on a second display, and this computer has only one."});
    }
    QVERIFY(!dialog->capture()->isRunning());
    QCOMPARE(takeSent(), QStringList{});

    auto banner = openBanner(0);
    ModalDriver driver;
    widget<QPushButton>(banner.get(), "btnWrite")->click();
    QCOMPARE(boxTexts(driver),
             QStringList{"The picture is shown on a second display, and this computer has only one."});
    QCOMPARE(takeSent(), QStringList{});
}

// The link to the fake processor, which acknowledges every upload packet; the acknowledgements
// go to the uploads' one entry, as the main window connects them.
struct UploadBench
{
    FakeProcessor processor;
    std::unique_ptr<LinkHarness> link;
    std::unique_ptr<UploadResponder> responder;

    bool setUp()
    {
        if (!processor.start())
            return false;
        link.reset(new LinkHarness);
        QObject::connect(link->loop, &RsMachineThread::sigFlashPacketReturn, &link->context, &PictureUpload::hear);
        responder.reset(new UploadResponder(processor));
        return link->connectNetwork(processor);
    }

    // The background dialog of wall 0 with `picture` loaded; null when the picture did not load.
    std::unique_ptr<CFGBackPicture> backPicture(const QString &picture)
    {
        auto dialog = openOn<CFGBackPicture>(0, "background");
        if (!dialog->loadPicture(picture))
            return nullptr;
        return dialog;
    }
};

// One of the two upload dialogs of wall 0: its upload, its upload button, its button that applies what was uploaded ("Loading", "Apply") and the texts it
// tells.
struct UploadDialog
{
    std::unique_ptr<QDialog> dialog;
    // The dialog's upload, which outlives it while it waits for a packet's answer.
    QPointer<PictureUpload> upload;
    const char *write = nullptr;
    const char *apply = nullptr;
    QString success;
    QString notWhole; // an apply refused after an upload that did not finish

    static UploadDialog open(UploadBench &bench, bool banner, const QString &picture)
    {
        UploadDialog d;
        if (banner) {
            auto dialog = openOn<CFGBannerConfig>(0, "banner");
            d.upload = dialog->upload();
            d.dialog = std::move(dialog);
            d.write = "btnWrite";
            d.apply = "btnBannerRestart";
            d.success = QStringLiteral("Write Banner success!");
            d.notWhole = QStringLiteral("The last upload did not finish: upload the banner again before applying it.");
        } else {
            auto dialog = bench.backPicture(picture);
            if (!dialog)
                return d;
            d.upload = dialog->upload();
            d.dialog = std::move(dialog);
            d.write = "btnBackpicFlash";
            d.apply = "btnBackpicRestart";
            d.success = QStringLiteral("Write Back Picture success!");
            d.notWhole = QStringLiteral("The picture has not been uploaded whole: upload it before loading it.");
        }
        return d;
    }
};

// Upload pressed in `d`: true once the processor has taken packet 1 and holds back its
// acknowledgement, so that the upload stays under way.
static bool uploadUntilHeld(UploadBench &bench, const UploadDialog &d)
{
    bench.responder->holdAtPacket = 1;
    widget<QPushButton>(d.dialog.get(), d.write)->click();
    return QTest::qWaitFor([&] { return bench.responder->packets == 2; });
}

namespace {

const QString kUnderWay = QStringLiteral("An upload is under way: wait until it ends.");
const QString kSecondErase = QStringLiteral("The device acknowledged a second erase during the upload: the picture may "
                                            "be incomplete. Please write again!");

QString closedText(int first, int count)
{
    return QStringLiteral("The window was closed during the upload: packets %1 to %2 of %2 were not written.")
        .arg(first)
        .arg(count);
}

// What the processor took since it was cleared that belongs to an upload.
QStringList uploadTexts(const QStringList &taken)
{
    QStringList out;
    for (const QString &t : taken) {
        if (t.startsWith(QLatin1String("<config,board,output,")))
            out << t;
    }
    return out;
}

// Sends a query past the gate and waits for it at the processor: what the processor took since
// it was cleared, that query included.
QStringList takenUpToAMarker(FakeProcessor &processor)
{
    const QString marker = QStringLiteral("<get,probe>");
    LinkQuery::sendPastTheGate(marker);
    if (!QTest::qWaitFor([&] { return processor.payloadTexts().contains(marker); }, 10000))
        return {QStringLiteral("the query sent after the action did not arrive")};
    return processor.payloadTexts();
}

// The text of the notice the dialog's board shows (a refusal while an upload is under way), or
// an empty text.
QString openNotice(QWidget *dialog)
{
    auto *board = dialog->findChild<NoticeBoard *>();
    YZK_MsgBox *box = board ? board->openNotice() : nullptr;
    auto *label = box ? box->findChild<QLabel *>(QStringLiteral("lblMessage")) : nullptr;
    return label && box->isVisible() ? label->text() : QString();
}

// The message texts of the boxes on the screen.
QStringList visibleBoxes()
{
    QStringList out;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<YZK_MsgBox *>(top);
        auto *label = box && box->isVisible() ? box->findChild<QLabel *>(QStringLiteral("lblMessage")) : nullptr;
        if (label)
            out << label->text();
    }
    out.sort();
    return out;
}

// Clicks the dialog's write button and waits for the box that ends the upload; the texts of
// the boxes shown by then, or "no box" when none came.
QStringList writeUntilBox(ModalDriver &driver, QWidget *dialog, const char *button)
{
    widget<QPushButton>(dialog, button)->click();
    if (!QTest::qWaitFor([&] { return !driver.boxes.isEmpty(); }, 10000))
        return {QStringLiteral("no box")};
    return boxTexts(driver);
}

} // namespace

void TestOverlayUpload::backgroundUploadThroughTheLink()
{
    UploadBench bench;
    QVERIFY(bench.setUp());
    auto dialog = bench.backPicture(pictureFile(QSize(64, 64), "small.png"));
    QVERIFY(dialog);
    ModalDriver driver;
    QCOMPARE(writeUntilBox(driver, dialog.get(), "btnBackpicFlash"), QStringList{"Write Back Picture success!"});
    QCOMPARE(widget<QProgressBar>(dialog.get(), "prgBackpicBar")->value(), 100);
    QVERIFY(widget<QPushButton>(dialog.get(), "btnBackpicRestart")->isEnabled());
    // 64 x 64 x 3 bytes: four packets, each 3804 bytes on the wire.
    QCOMPARE(bench.responder->erases, 1);
    QCOMPARE(bench.responder->packets, 4);
    QCOMPARE(bench.responder->bulkBytes, 4 * 3804);
    const QStringList texts = bench.processor.commandTexts();
    QVERIFY(texts.contains(QStringLiteral("<config,board,output,backpic,flash,0,%1,64,64>")
                               .arg(dialog->record().backpicInfo.matrixCh)));
}

void TestOverlayUpload::failureStatusStopsTheUpload()
{
    UploadBench bench;
    QVERIFY(bench.setUp());
    bench.responder->failAtPacket = 1;
    auto dialog = bench.backPicture(pictureFile(QSize(64, 64), "small.png"));
    QVERIFY(dialog);
    ModalDriver driver;
    QCOMPARE(writeUntilBox(driver, dialog.get(), "btnBackpicFlash"), QStringList{"Write error!Please write again!"});
    // A query sent after the refusal arrives behind everything the upload queued.
    LinkQuery::sendPastTheGate(QStringLiteral("<get,probe>"));
    QTRY_VERIFY(bench.processor.commandTexts().contains(QStringLiteral("<get,probe>")));
    QCOMPARE(bench.responder->packets, 2);
    QCOMPARE(widget<QProgressBar>(dialog.get(), "prgBackpicBar")->value(), 50);
    QVERIFY(!widget<QPushButton>(dialog.get(), "btnBackpicRestart")->isEnabled());
}

void TestOverlayUpload::silentProcessorTimesOut()
{
    UploadBench bench;
    QVERIFY(bench.setUp());
    bench.responder->silent = true;
    auto dialog = openBackPicture(0);
    dialog->upload()->setTimeout(200);
    QVERIFY(dialog->loadPicture(pictureFile(QSize(64, 64), "small.png")));
    ModalDriver driver;
    QCOMPARE(writeUntilBox(driver, dialog.get(), "btnBackpicFlash"),
             QStringList{"The device did not answer the upload: packets 1 to 4 of 4 were not written."});
    QCOMPARE(bench.responder->erases, 1);
    QCOMPARE(bench.responder->packets, 0);
}

void TestOverlayUpload::bannerUploadThroughTheLink()
{
    UploadBench bench;
    QVERIFY(bench.setUp());
    BannerInfo b = BannerInfo::makeDefault();
    b.font = QFont(QStringLiteral("Times"), 4);
    b.showSize = QRect(0, 0, 700, 300);
    setBanner(0, b);
    auto dialog = openBanner(0);
    const QSize size = dialog->transferPicture().size();
    const int count = PictureFormat::packetCount(PictureFormat::bannerStride(size.width()) * size.height());
    QVERIFY(count > 1);
    ModalDriver driver;
    QCOMPARE(writeUntilBox(driver, dialog.get(), "btnWrite"), QStringList{"Write Banner success!"});
    QCOMPARE(bench.responder->packets, count);
    QCOMPARE(widget<QProgressBar>(dialog.get(), "prgFontBar")->value(), 100);
}

namespace {
enum class Unfinished { NoAnswer, ProcessorDisconnect, WriteError, Closed, AnotherPicture, UnderWay };
}
Q_DECLARE_METATYPE(Unfinished)

void TestOverlayUpload::applyingWaitsForAFinishedUpload_data()
{
    QTest::addColumn<bool>("banner");
    QTest::addColumn<Unfinished>("unfinished");
    for (const bool banner : {false, true}) {
        const char *dialog = banner ? "banner" : "background";
        QTest::addRow("%s, the processor silent", dialog) << banner << Unfinished::NoAnswer;
        QTest::addRow("%s, the processor's disconnect, then the link back", dialog) << banner
                                                                               << Unfinished::ProcessorDisconnect;
        QTest::addRow("%s, a write error", dialog) << banner << Unfinished::WriteError;
        QTest::addRow("%s, closed during the upload", dialog) << banner << Unfinished::Closed;
        QTest::addRow("%s, still under way", dialog) << banner << Unfinished::UnderWay;
    }
    QTest::addRow("background, another picture loaded") << false << Unfinished::AnotherPicture;
}

// An upload succeeded; the next did not finish (or is still under way, or the picture changed):
// applying is refused with a word and sends nothing, until an upload of what the dialog shows
// has finished. "Loading", enabled since the first upload finished, stays enabled behind every
// box: pressed, it says why it does not load.
void TestOverlayUpload::applyingWaitsForAFinishedUpload()
{
    QFETCH(bool, banner);
    QFETCH(Unfinished, unfinished);
    UploadBench bench;
    QVERIFY(bench.setUp());
    BannerInfo b = BannerInfo::makeDefault();
    b.font = QFont(QStringLiteral("Times"), 4);
    b.showSize = QRect(0, 0, 700, 300);
    setBanner(0, b);
    UploadDialog d = UploadDialog::open(bench, banner, pictureFile(QSize(64, 64), "small.png"));
    QVERIFY(d.dialog);
    // How the apply button looks behind each box shown from now on.
    struct Looks : QObject
    {
        QPushButton *button = nullptr;
        QList<bool> enabled;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && qobject_cast<YZK_MsgBox *>(watched))
                enabled << button->isEnabled();
            return false;
        }
    } looks;
    looks.button = widget<QPushButton>(d.dialog.get(), d.apply);
    qApp->installEventFilter(&looks);
    ModalDriver driver;
    QCOMPARE(writeUntilBox(driver, d.dialog.get(), d.write), QStringList{d.success});
    QCOMPARE(looks.enabled, QList<bool>{true});
    QVERIFY(looks.button->isEnabled());
    looks.enabled.clear();
    const int packets = d.upload->packetCount();
    QVERIFY(packets > 2);
    driver.boxes.clear();

    const int before = bench.responder->packets;
    switch (unfinished) {
    case Unfinished::WriteError:
        bench.responder->failAtPacket = before + 1;
        QCOMPARE(writeUntilBox(driver, d.dialog.get(), d.write), QStringList{"Write error!Please write again!"});
        break;
    case Unfinished::Closed:
        bench.responder->holdAtPacket = before + 1;
        widget<QPushButton>(d.dialog.get(), d.write)->click();
        QVERIFY(QTest::qWaitFor([&] { return bench.responder->packets == before + 2; }));
        d.dialog->close();
        // Told once the processor has answered the packet in flight.
        QCOMPARE(boxTexts(driver), QStringList{});
        QVERIFY(bench.responder->release());
        QVERIFY(QTest::qWaitFor([&] { return !driver.boxes.isEmpty(); }));
        QCOMPARE(boxTexts(driver), QStringList{closedText(3, packets)});
        break;
    case Unfinished::NoAnswer:
        bench.responder->silent = true;
        d.upload->setTimeout(300);
        QCOMPARE(writeUntilBox(driver, d.dialog.get(), d.write),
                 QStringList{QStringLiteral("The device did not answer the upload: packets 1 to %1 of %1 were not written.")
                                 .arg(packets)});
        break;
    case Unfinished::ProcessorDisconnect:
        // Packets 0 and 1 are written; the processor says "disconnect" before the second
        // acknowledgement, and then that the link is up again.
        bench.responder->disconnectAtPacket = before + 1;
        QCOMPARE(writeUntilBox(driver, d.dialog.get(), d.write),
                 QStringList{QStringLiteral("Communication disconnection: packets 3 to %1 of %1 were not written.")
                                 .arg(packets)});
        QVERIFY(bench.processor.reply("<linkstate,network>"));
        QVERIFY(QTest::qWaitFor([&] { return bench.link->replies.contains(QStringLiteral("<linkstate,network>")); }));
        QVERIFY(!LinkReach::processorSaidDown());
        break;
    case Unfinished::AnotherPicture:
        QVERIFY(static_cast<CFGBackPicture *>(d.dialog.get())->loadPicture(pictureFile(QSize(32, 32), "other.png")));
        break;
    case Unfinished::UnderWay:
        bench.responder->holdAtPacket = before + 1;
        widget<QPushButton>(d.dialog.get(), d.write)->click();
        QVERIFY(QTest::qWaitFor([&] { return bench.responder->packets == before + 2; }));
        break;
    }
    qApp->removeEventFilter(&looks);
    QCOMPARE(looks.enabled.size(), driver.boxes.size());
    QVERIFY(!looks.enabled.contains(false));
    bench.processor.clear();
    driver.boxes.clear();
    // Pressed, it refuses with a word.
    QPushButton *apply = looks.button;
    QVERIFY(apply->isEnabled());
    apply->click();
    if (unfinished == Unfinished::UnderWay) {
        QCOMPARE(boxTexts(driver), QStringList{});
        QCOMPARE(openNotice(d.dialog.get()), kUnderWay);
    } else {
        QCOMPARE(boxTexts(driver), QStringList{d.notWhole});
    }
    QCOMPARE(takenUpToAMarker(bench.processor), QStringList{QStringLiteral("<get,probe>")});

    if (unfinished != Unfinished::UnderWay)
        return;
    // Once the upload has finished, applying goes.
    driver.boxes.clear();
    QVERIFY(bench.responder->release());
    QVERIFY(QTest::qWaitFor([&] { return !driver.boxes.isEmpty(); }, 10000));
    QCOMPARE(boxTexts(driver), QStringList{d.success});
    QCOMPARE(openNotice(d.dialog.get()), QString());
    QVERIFY(apply->isEnabled());
    driver.boxes.clear();
    bench.processor.clear();
    widget<QPushButton>(d.dialog.get(), d.apply)->click();
    QCOMPARE(boxTexts(driver), QStringList{QStringLiteral("Please restart the device!")});
    QCOMPARE(startingWith(takenUpToAMarker(bench.processor), "<config,board,output,").size(), 2);
}

void TestOverlayUpload::secondUploadWaitsForTheFirst_data()
{
    QTest::addColumn<bool>("banner");
    QTest::newRow("background") << false;
    QTest::newRow("banner") << true;
}

// Upload pressed again while the processor has a packet to acknowledge: refused with a word,
// nothing sent; the first upload ends whole, one packet in flight at a time.
void TestOverlayUpload::secondUploadWaitsForTheFirst()
{
    QFETCH(bool, banner);
    UploadBench bench;
    QVERIFY(bench.setUp());
    BannerInfo b = BannerInfo::makeDefault();
    b.font = QFont(QStringLiteral("Times"), 4);
    b.showSize = QRect(0, 0, 700, 300);
    setBanner(0, b);
    UploadDialog d = UploadDialog::open(bench, banner, pictureFile(QSize(64, 64), "small.png"));
    QVERIFY(d.dialog);
    ModalDriver driver;
    QVERIFY(uploadUntilHeld(bench, d));
    const int count = d.upload->packetCount();
    QVERIFY(count > 2);
    widget<QPushButton>(d.dialog.get(), d.write)->click();
    QCOMPARE(openNotice(d.dialog.get()), kUnderWay);
    QCOMPARE(boxTexts(driver), QStringList{});
    QVERIFY(bench.responder->release());
    QVERIFY(QTest::qWaitFor([&] { return !driver.boxes.isEmpty(); }, 10000));
    QCOMPARE(boxTexts(driver), QStringList{d.success});
    QCOMPARE(bench.responder->erases, 1);
    QCOMPARE(bench.responder->packets, count);
    QCOMPARE(bench.responder->packetsWhileHeld, 0);
    QCOMPARE(bench.responder->bulkBytes, count * 3804);
}

namespace {
enum class Outcome { Success, WriteError, Closed };
}
Q_DECLARE_METATYPE(Outcome)

void TestOverlayUpload::refusalGoesWhenTheUploadEnds_data()
{
    QTest::addColumn<bool>("banner");
    QTest::addColumn<Outcome>("outcome");
    for (const bool banner : {false, true}) {
        const char *dialog = banner ? "banner" : "background";
        QTest::addRow("%s, success", dialog) << banner << Outcome::Success;
        QTest::addRow("%s, write error", dialog) << banner << Outcome::WriteError;
        QTest::addRow("%s, closed", dialog) << banner << Outcome::Closed;
    }
}

// Upload pressed twice more while the processor writes packet 1: one refusal stands, and when the
// upload ends it goes, so that the box that tells the outcome stands alone.
void TestOverlayUpload::refusalGoesWhenTheUploadEnds()
{
    QFETCH(bool, banner);
    QFETCH(Outcome, outcome);
    UploadBench bench;
    QVERIFY(bench.setUp());
    setSmallBanner();
    UploadDialog d = UploadDialog::open(bench, banner, pictureFile(QSize(64, 64), "small.png"));
    QVERIFY(d.dialog);
    bench.responder->failAtPacket = outcome == Outcome::WriteError ? 2 : -1;
    ModalDriver driver;
    QVERIFY(uploadUntilHeld(bench, d));
    const int count = d.upload->packetCount();
    QVERIFY(count > 3);
    widget<QPushButton>(d.dialog.get(), d.write)->click();
    widget<QPushButton>(d.dialog.get(), d.write)->click();
    QCOMPARE(visibleBoxes(), QStringList{kUnderWay});
    QCOMPARE(boxTexts(driver), QStringList{});

    // What stands on the screen as each box of the outcome shows.
    struct Shows : QObject
    {
        QStringList seen;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && qobject_cast<YZK_MsgBox *>(watched))
                seen << visibleBoxes().join(QLatin1String(" + "));
            return false;
        }
    } shows;
    qApp->installEventFilter(&shows);
    QString told;
    switch (outcome) {
    case Outcome::Success:
        told = d.success;
        QVERIFY(bench.responder->release());
        break;
    case Outcome::WriteError:
        told = QStringLiteral("Write error!Please write again!");
        QVERIFY(bench.responder->release());
        break;
    case Outcome::Closed:
        // Told once the processor has answered the packet in flight.
        told = closedText(3, count);
        d.dialog->close();
        QCOMPARE(boxTexts(driver), QStringList{});
        QVERIFY(bench.responder->release());
        break;
    }
    QVERIFY(QTest::qWaitFor([&] { return !driver.boxes.isEmpty(); }, 10000));
    qApp->removeEventFilter(&shows);
    QCOMPARE(boxTexts(driver), QStringList{told});
    QCOMPARE(shows.seen, QStringList{told});
    QCOMPARE(visibleBoxes(), QStringList{});
    QCOMPARE(d.dialog->findChild<NoticeBoard *>()->waiting(), 0);
}

void TestOverlayUpload::uploadInTheOtherDialogWaits_data()
{
    QTest::addColumn<bool>("bannerFirst");
    QTest::newRow("the banner's under way, the background's pressed") << true;
    QTest::newRow("the background's under way, the banner's pressed") << false;
}

// One upload in the program: Upload pressed in one dialog while the other's upload waits for an
// acknowledgement is refused with a word and sends nothing; the first ends whole.
void TestOverlayUpload::uploadInTheOtherDialogWaits()
{
    QFETCH(bool, bannerFirst);
    UploadBench bench;
    QVERIFY(bench.setUp());
    setSmallBanner();
    const QString picture = pictureFile(QSize(64, 64), "small.png");
    UploadDialog first = UploadDialog::open(bench, bannerFirst, picture);
    UploadDialog second = UploadDialog::open(bench, !bannerFirst, picture);
    QVERIFY(first.dialog && second.dialog);
    ModalDriver driver;
    QVERIFY(uploadUntilHeld(bench, first));
    bench.processor.clear();
    widget<QPushButton>(second.dialog.get(), second.write)->click();
    QCOMPARE(openNotice(second.dialog.get()), kUnderWay);
    QCOMPARE(boxTexts(driver), QStringList{});
    QCOMPARE(second.upload->state(), PictureUpload::Idle);
    QCOMPARE(uploadTexts(takenUpToAMarker(bench.processor)), QStringList{});
    driver.boxes.clear();
    QVERIFY(bench.responder->release());
    QVERIFY(QTest::qWaitFor([&] { return !driver.boxes.isEmpty(); }, 10000));
    QCOMPARE(boxTexts(driver), QStringList{first.success});
    // The refusal went with the upload it waited for.
    QCOMPARE(openNotice(second.dialog.get()), QString());
    QCOMPARE(bench.responder->erases, 1);
    QCOMPARE(bench.responder->packets, first.upload->packetCount());
    QCOMPARE(bench.responder->packetsWhileHeld, 0);
}

namespace {
enum class Late { NoDialogOpen, WhileTheNextWaits };
}
Q_DECLARE_METATYPE(Late)

void TestOverlayUpload::lateEraseAcknowledgementIsNotTheNextUploads_data()
{
    QTest::addColumn<bool>("banner");
    QTest::addColumn<Late>("late");
    for (const bool banner : {false, true}) {
        const char *dialog = banner ? "banner" : "background";
        QTest::addRow("%s, heard with no dialog open", dialog) << banner << Late::NoDialogOpen;
        QTest::addRow("%s, heard while the next upload waits", dialog) << banner << Late::WhileTheNextWaits;
    }
}

// An upload closed while the processor still erases, its erase unanswered within the upload's
// wait: its erase acknowledgement, whenever it comes later, is not the next upload's. The next
// upload erases only once that one came, its packet 0 leaves only on its own erase's
// acknowledgement, and it ends whole with one packet in flight.
void TestOverlayUpload::lateEraseAcknowledgementIsNotTheNextUploads()
{
    QFETCH(bool, banner);
    QFETCH(Late, late);
    UploadBench bench;
    QVERIFY(bench.setUp());
    setSmallBanner();
    bench.responder->holdErases = true;
    const QString picture = pictureFile(QSize(64, 64), "small.png");
    {
        UploadDialog first = UploadDialog::open(bench, banner, picture);
        QVERIFY(first.dialog);
        ModalDriver driver;
        widget<QPushButton>(first.dialog.get(), first.write)->click();
        QVERIFY(QTest::qWaitFor([&] { return bench.responder->heldCount() == 1; }));
        const int count = first.upload->packetCount();
        widget<QPushButton>(first.dialog.get(), "btnExit")->click();
        // The close waits for the erase; from now on its wait is short.
        QCOMPARE(boxTexts(driver), QStringList{});
        first.upload->setTimeout(300);
        QVERIFY(QTest::qWaitFor([&] { return !driver.boxes.isEmpty(); }, 10000));
        QCOMPARE(boxTexts(driver), QStringList{closedText(1, count)});
        QCOMPARE(PictureUpload::owedByStopped(), 1);
    }
    const int heard = PictureUpload::heard();
    if (late == Late::NoDialogOpen) {
        QVERIFY(bench.responder->release());
        QVERIFY(QTest::qWaitFor([&] { return PictureUpload::heard() == heard + 1; }));
    }

    UploadDialog next = UploadDialog::open(bench, banner, picture);
    QVERIFY(next.dialog);
    ModalDriver driver;
    widget<QPushButton>(next.dialog.get(), next.write)->click();
    if (late == Late::WhileTheNextWaits) {
        // Its own erase acknowledgement could not be told from the one owed: nothing leaves
        // until that one came.
        QCOMPARE(next.upload->state(), PictureUpload::Waiting);
        bench.processor.clear();
        QCOMPARE(uploadTexts(takenUpToAMarker(bench.processor)), QStringList{});
        QCOMPARE(bench.responder->erases, 1);
        QVERIFY(bench.responder->release());
        QVERIFY(QTest::qWaitFor([&] { return PictureUpload::heard() == heard + 1; }));
    }
    QVERIFY(QTest::qWaitFor([&] { return bench.responder->erases == 2; }));
    // The processor is still erasing for the next upload: no packet has left.
    bench.processor.clear();
    QCOMPARE(uploadTexts(takenUpToAMarker(bench.processor)), QStringList{});
    QCOMPARE(bench.responder->packets, 0);
    QCOMPARE(boxTexts(driver), QStringList{});

    QVERIFY(bench.responder->release());
    QVERIFY(QTest::qWaitFor([&] { return !driver.boxes.isEmpty(); }, 10000));
    QCOMPARE(boxTexts(driver), QStringList{next.success});
    const int count = next.upload->packetCount();
    QCOMPARE(bench.responder->packets, count);
    QCOMPARE(bench.responder->packetsWhileHeld, 0);
    QCOMPARE(bench.responder->bulkBytes, count * 3804);
}

void TestOverlayUpload::eraseAcknowledgementGivenUpComesDuringTheNextErase_data()
{
    QTest::addColumn<bool>("banner");
    QTest::addColumn<bool>("slowErase"); // the processor erases longer than an upload waits
    for (const bool banner : {false, true}) {
        const char *dialog = banner ? "banner" : "background";
        QTest::addRow("%s, a processor that erases at once", dialog) << banner << false;
        QTest::addRow("%s, a processor that erases slowly", dialog) << banner << true;
    }
}

// An upload failed on its unanswered erase, and its erase acknowledgement was given up; it comes
// after all, while the processor erases for the next upload, and the processor, answering in
// order, then acknowledges that erase. The first is taken for the next upload's own, so packet 0
// leaves before the processor has erased; the second contradicts it: the operator is told the
// picture may be incomplete, never a success, and nothing more of it leaves. Upload pressed again
// ends whole.
void TestOverlayUpload::eraseAcknowledgementGivenUpComesDuringTheNextErase()
{
    QFETCH(bool, banner);
    QFETCH(bool, slowErase);
    UploadBench bench;
    QVERIFY(bench.setUp());
    setSmallBanner();
    bench.responder->holdErases = true;
    const QString picture = pictureFile(QSize(64, 64), "small.png");
    UploadDialog d = UploadDialog::open(bench, banner, picture);
    QVERIFY(d.dialog);
    ModalDriver driver;
    d.upload->setTimeout(300);
    widget<QPushButton>(d.dialog.get(), d.write)->click();
    const int count = d.upload->packetCount();
    QVERIFY(count > 1);
    QVERIFY(QTest::qWaitFor([&] { return !driver.boxes.isEmpty(); }, 10000));
    QCOMPARE(boxTexts(driver),
             QStringList{QStringLiteral("The device did not answer the upload: packets 1 to %1 of %1 were not written.")
                             .arg(count)});
    QCOMPARE(PictureUpload::owedByStopped(), 1);
    // The processor sends no acknowledgement for the owed wait: the erase's is given up.
    PictureUpload::setOwedWait(300);
    QTRY_COMPARE_WITH_TIMEOUT(PictureUpload::owedByStopped(), 0, 10000);
    driver.boxes.clear();

    // The next upload's erase answered at once, behind the old one, or held as long as that one.
    bench.responder->holdErases = slowErase;
    d.upload->setTimeout(PictureUpload::kDefaultTimeoutMs);
    const int heard = PictureUpload::heard();
    widget<QPushButton>(d.dialog.get(), d.write)->click();
    QCOMPARE(d.upload->state(), PictureUpload::Erasing);
    QVERIFY(QTest::qWaitFor([&] { return bench.responder->erases == 2; }));
    QCOMPARE(bench.responder->erasesDone, 0);
    QVERIFY(bench.responder->release());
    if (slowErase) {
        // The old acknowledgement was taken for the new erase's: packet 0 reached the processor
        // while it still erases.
        QVERIFY(QTest::qWaitFor([&] { return bench.responder->packets == 1; }));
        QCOMPARE(bench.responder->erasesDone, 1);
        QCOMPARE(boxTexts(driver), QStringList{});
        QVERIFY(bench.responder->release());
    }
    // The old erase's acknowledgement, the new one's and packet 0's.
    QVERIFY(QTest::qWaitFor([&] { return PictureUpload::heard() == heard + 3; }, 10000));
    QVERIFY(QTest::qWaitFor([&] { return !driver.boxes.isEmpty(); }, 10000));
    QCOMPARE(boxTexts(driver), QStringList{kSecondErase});
    QCOMPARE(d.upload->state(), PictureUpload::Contradicted);
    // Packet 0's acknowledgement paid what the upload left owed; nothing more left.
    QCOMPARE(PictureUpload::owedByStopped(), 0);
    bench.processor.clear();
    QCOMPARE(uploadTexts(takenUpToAMarker(bench.processor)), QStringList{});
    QCOMPARE(bench.responder->packets, 1);
    QCOMPARE(bench.responder->erasesDone, 2);
    // Not applied: the upload did not finish ("Loading" waits for a first finished upload).
    auto *apply = widget<QPushButton>(d.dialog.get(), d.apply);
    if (banner) {
        driver.boxes.clear();
        apply->click();
        QCOMPARE(boxTexts(driver), QStringList{d.notWhole});
    } else {
        QVERIFY(!apply->isEnabled());
    }

    driver.boxes.clear();
    bench.responder->holdErases = false;
    QCOMPARE(writeUntilBox(driver, d.dialog.get(), d.write), QStringList{d.success});
    QCOMPARE(bench.responder->erases, 3);
    QVERIFY(bench.responder->holdsWhole(count));
}

namespace {
enum class Closing { ExitButton, WindowClose, Escape };
}
Q_DECLARE_METATYPE(Closing)

void TestOverlayUpload::closingStopsTheUpload_data()
{
    QTest::addColumn<bool>("banner");
    QTest::addColumn<Closing>("closing");
    for (const bool banner : {false, true}) {
        const char *dialog = banner ? "banner" : "background";
        QTest::addRow("%s, Exit", dialog) << banner << Closing::ExitButton;
        QTest::addRow("%s, the window's close", dialog) << banner << Closing::WindowClose;
        QTest::addRow("%s, Escape", dialog) << banner << Closing::Escape;
    }
}

// The dialog closed while the processor writes packet 1: nothing of the upload leaves after the
// close, and once the processor has acknowledged packet 1, the operator is told which packets were
// not written, packet 1 counted, though the dialog is gone.
void TestOverlayUpload::closingStopsTheUpload()
{
    QFETCH(bool, banner);
    QFETCH(Closing, closing);
    UploadBench bench;
    QVERIFY(bench.setUp());
    setSmallBanner();
    UploadDialog d = UploadDialog::open(bench, banner, pictureFile(QSize(64, 64), "small.png"));
    QVERIFY(d.dialog);
    ModalDriver driver;
    QVERIFY(uploadUntilHeld(bench, d));
    const int count = d.upload->packetCount();
    QSignalSpy told(d.upload.data(), &PictureUpload::cancelled);
    bench.processor.clear();
    switch (closing) {
    case Closing::ExitButton:
        widget<QPushButton>(d.dialog.get(), "btnExit")->click();
        break;
    case Closing::WindowClose:
        d.dialog->close();
        break;
    case Closing::Escape:
        QTest::keyClick(d.dialog.get(), Qt::Key_Escape);
        break;
    }
    QVERIFY(!d.dialog->isVisible());
    // The processor may still take packet 1: the box waits for its answer, and the upload for
    // the dialog's end.
    QCOMPARE(boxTexts(driver), QStringList{});
    QVERIFY(d.upload->stopping());
    d.dialog.reset();
    QVERIFY(d.upload);
    QCOMPARE(PictureUpload::running(), d.upload.data());
    // The dialog opened again meanwhile refuses to upload until the first has told its end.
    UploadDialog next = UploadDialog::open(bench, banner, pictureFile(QSize(64, 64), "small.png"));
    QVERIFY(next.dialog);
    widget<QPushButton>(next.dialog.get(), next.write)->click();
    QCOMPARE(openNotice(next.dialog.get()), kUnderWay);
    QCOMPARE(next.upload->state(), PictureUpload::Idle);

    const int heard = PictureUpload::heard();
    QVERIFY(bench.responder->release());
    QVERIFY(QTest::qWaitFor([&] { return PictureUpload::heard() == heard + 1; }));
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first(), (QList<QVariant>{2, count}));
    QCOMPARE(boxTexts(driver), QStringList{closedText(3, count)});
    QCOMPARE(openNotice(next.dialog.get()), QString());
    QCOMPARE(PictureUpload::running(), nullptr);
    QCOMPARE(PictureUpload::owedByStopped(), 0);
    // Released once told.
    QTRY_VERIFY(d.upload.isNull());
    QCOMPARE(takenUpToAMarker(bench.processor), QStringList{QStringLiteral("<get,probe>")});
    QCOMPARE(bench.responder->packets, 2);
    QCOMPARE(boxTexts(driver), QStringList{closedText(3, count)});
}

namespace {
// When the processor acknowledges the erase of an upload whose dialog was closed meanwhile.
enum class EraseAnswer { WithinTheWait, AfterTheWait, Never };
}
Q_DECLARE_METATYPE(EraseAnswer)

void TestOverlayUpload::closingDuringTheEraseWaitsForIt_data()
{
    QTest::addColumn<bool>("banner");
    QTest::addColumn<EraseAnswer>("answer");
    for (const bool banner : {false, true}) {
        const char *dialog = banner ? "banner" : "background";
        QTest::addRow("%s, the erase acknowledged within the wait", dialog) << banner << EraseAnswer::WithinTheWait;
        QTest::addRow("%s, the erase acknowledged after the wait", dialog) << banner << EraseAnswer::AfterTheWait;
        QTest::addRow("%s, the erase never acknowledged", dialog) << banner << EraseAnswer::Never;
    }
}

// The dialog closed while the processor erases, as while it writes a packet: the dialog goes at
// once, the box waits for the erase's answer or the end of its wait and then names every packet
// as not written, and until then the upload holds the program's one upload (the dialog opened
// again refuses). Nothing of the upload leaves after the close; an acknowledgement that comes
// after the wait pays what the upload owes, and one that never comes is given up: the next
// upload goes whole.
void TestOverlayUpload::closingDuringTheEraseWaitsForIt()
{
    QFETCH(bool, banner);
    QFETCH(EraseAnswer, answer);
    UploadBench bench;
    QVERIFY(bench.setUp());
    setSmallBanner();
    bench.responder->holdErases = true;
    const QString picture = pictureFile(QSize(64, 64), "small.png");
    UploadDialog d = UploadDialog::open(bench, banner, picture);
    QVERIFY(d.dialog);
    ModalDriver driver;
    widget<QPushButton>(d.dialog.get(), d.write)->click();
    QVERIFY(QTest::qWaitFor([&] { return bench.responder->heldCount() == 1; }));
    const int count = d.upload->packetCount();
    QSignalSpy told(d.upload.data(), &PictureUpload::cancelled);
    widget<QPushButton>(d.dialog.get(), "btnExit")->click();
    QVERIFY(!d.dialog->isVisible());
    QCOMPARE(boxTexts(driver), QStringList{});
    QVERIFY(d.upload->stopping());
    d.dialog.reset();
    QVERIFY(d.upload);
    QCOMPARE(PictureUpload::running(), d.upload.data());
    UploadDialog next = UploadDialog::open(bench, banner, picture);
    QVERIFY(next.dialog);
    widget<QPushButton>(next.dialog.get(), next.write)->click();
    QCOMPARE(openNotice(next.dialog.get()), kUnderWay);
    QCOMPARE(bench.responder->erases, 1);

    const int heard = PictureUpload::heard();
    if (answer == EraseAnswer::WithinTheWait) {
        QVERIFY(bench.responder->release());
        QVERIFY(QTest::qWaitFor([&] { return PictureUpload::heard() == heard + 1; }));
    } else {
        if (answer == EraseAnswer::Never)
            PictureUpload::setOwedWait(300);
        d.upload->setTimeout(300);
        QVERIFY(QTest::qWaitFor([&] { return told.size() == 1; }, 10000));
    }
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first(), (QList<QVariant>{0, count}));
    QCOMPARE(boxTexts(driver), QStringList{closedText(1, count)});
    QCOMPARE(openNotice(next.dialog.get()), QString());
    QCOMPARE(PictureUpload::running(), nullptr);
    QTRY_VERIFY(d.upload.isNull());
    switch (answer) {
    case EraseAnswer::WithinTheWait:
        QCOMPARE(PictureUpload::owedByStopped(), 0);
        break;
    case EraseAnswer::AfterTheWait:
        QCOMPARE(PictureUpload::owedByStopped(), 1);
        QVERIFY(bench.responder->release());
        QVERIFY(QTest::qWaitFor([&] { return PictureUpload::heard() == heard + 1; }));
        QCOMPARE(PictureUpload::owedByStopped(), 0);
        break;
    case EraseAnswer::Never:
        QTRY_COMPARE_WITH_TIMEOUT(PictureUpload::owedByStopped(), 0, 10000);
        // The processor erased; its acknowledgement was lost on the way.
        QVERIFY(bench.responder->lose());
        break;
    }
    bench.processor.clear();
    QCOMPARE(uploadTexts(takenUpToAMarker(bench.processor)), QStringList{});
    QCOMPARE(bench.responder->packets, 0);

    // The next upload goes whole on its own erase's acknowledgement.
    bench.responder->holdErases = false;
    widget<QPushButton>(next.dialog.get(), next.write)->click();
    QVERIFY(QTest::qWaitFor([&] { return driver.boxes.size() == 2; }, 10000));
    QCOMPARE(boxTexts(driver), (QStringList{closedText(1, count), next.success}));
    QCOMPARE(bench.responder->erases, 2);
    QCOMPARE(bench.responder->packets, next.upload->packetCount());
}

QTEST_MAIN(TestOverlayUpload)
#include "tst_overlayupload.moc"
