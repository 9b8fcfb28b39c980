// The edge-blend band settings dialog: its first opening, refused band files, Create, band
// picking and setting, Upload in each mode and Alter Output, with every command received by the
// fake processor on loopback and the band file in a temporary program folder.
#include "config/output/cfgfusionseq.h"
#include "link/commandlayer.h"
#include "link/linkstate.h"
#include "model/globals.h"
#include "model/safefile.h"
#include "tests/app/msgboxanswer.h"
#include "tests/config/output/outputtestkit.h"
#include "tests/support/linkcase.h"
#include "tests/support/logcapture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QLabel>
#include <QLine>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const QString kFile = QStringLiteral("AppInfo/FusionSplice.data");

// The band file of a cols x rows layout of 1920 x 1080 outputs with bands of `band` between
// the columns, as the program writes it.
QByteArray bandFile(int cols, int rows, int mode, int band = 256, int start = 1, int width = 1920)
{
    FusionSpliceInfo info = OutputTestKit::layout(cols, rows, mode, band, 0, width);
    info.startChannel = start;
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    FusionSpliceFile::write(s, info);
    return bytes;
}

// A band file with one of its first ten integers replaced.
QByteArray withWord(QByteArray bytes, int word, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[word * 4 + i] = char((quint32(value) >> (24 - 8 * i)) & 0xFF);
    return bytes;
}

} // namespace

class TestFusionSeq : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstOpeningShowsDefaults();
    void refusedFilesKept_data();
    void refusedFilesKept();
    void createAsksFirst();
    void bandsPickedAndSet();
    void uploadPerMode_data();
    void uploadPerMode();
    void uploadCancelledSendsNothing();
    void alterOutputSingle();
    void alterOutputWideStereo();
    void alterOutputRefusedWithoutLink();
    void initAndWriteByLinkState_data();
    void initAndWriteByLinkState();

private:
    QStringList received() const;
    bool waitForTexts(int count) { return m_store->waitForTexts(count); }
    void open();
    void clickView(const QPoint &at);
    // The view position of picture point (x, y).
    QPoint viewPoint(qint64 x, qint64 y) const;
    template <typename T>
    T *child(const char *name) const
    {
        return m_dialog->findChild<T *>(QLatin1String(name));
    }

    std::unique_ptr<OutputTestKit::LinkedStore> m_store;
    std::unique_ptr<CFGFusionSeq> m_dialog;
    std::unique_ptr<MsgBoxAnswerer> m_boxes;
};

void TestFusionSeq::init()
{
    m_store = std::make_unique<OutputTestKit::LinkedStore>();
    QVERIFY(m_store->start());
    m_boxes = std::make_unique<MsgBoxAnswerer>(true);
    SafeFile::takeDamagedFiles();
}

void TestFusionSeq::cleanup()
{
    m_dialog.reset();
    m_boxes.reset();
    m_store.reset();
}

QStringList TestFusionSeq::received() const
{
    return m_store->processor.commandTexts();
}

void TestFusionSeq::open()
{
    m_dialog = std::make_unique<CFGFusionSeq>();
    m_dialog->setScreenWall(0);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

QPoint TestFusionSeq::viewPoint(qint64 x, qint64 y) const
{
    const QLabel *view = child<QLabel>("lblFusionModeView");
    const FusionSpliceInfo &info = m_dialog->info();
    return QPoint(FusionLayout::scaled(x, FusionLayout::totalWidth(info), view->width()),
                  FusionLayout::scaled(y, FusionLayout::totalHeight(info), view->height()));
}

void TestFusionSeq::clickView(const QPoint &at)
{
    QTest::mouseClick(child<QLabel>("lblFusionModeView"), Qt::LeftButton, Qt::NoModifier, at);
}

// No band file: "1920*1080@60", 3 columns, 1 row, channel 1, horizontal synthesis, a picture
// 5248 wide with outputs at 0, 1664 and 3328, drawn as two layers with the band edges.
void TestFusionSeq::firstOpeningShowsDefaults()
{
    open();
    QCOMPARE(child<QComboBox>("cmbResoRH4")->count(), 11);
    QCOMPARE(child<QComboBox>("cmbResoRH4")->currentText(), QStringLiteral("1920*1080@60"));
    QCOMPARE(child<QSpinBox>("FusionCountH")->value(), 3);
    QCOMPARE(child<QSpinBox>("FusionCountV")->value(), 1);
    QCOMPARE(child<QSpinBox>("FusionStartID")->value(), 1);
    QVERIFY(child<QCheckBox>("checkBoxMutilCH")->isChecked());
    QVERIFY(child<QRadioButton>("rbtnLeftRight")->isChecked());
    QVERIFY(child<QRadioButton>("rbtnUpBottom")->isEnabled());
    for (const char *name : {"FusionBandSizeH", "FusionBandSizeV", "btnFusionBandSetH", "btnFusionBandSetV"})
        QVERIFY2(!child<QWidget>(name)->isEnabled(), name);

    const FusionSpliceInfo &info = m_dialog->info();
    QCOMPARE(FusionLayout::totalWidth(info), qint64(5248));
    QCOMPARE(info.totalBandWidth, 512);
    const QVector<FusionLayout::OutputRect> rects = FusionLayout::outputRects(info);
    QCOMPARE(rects.size(), 3);
    QCOMPARE(rects.at(0).left, 0);
    QCOMPARE(rects.at(0).right, 1919);
    QCOMPARE(rects.at(1).left, 1664);
    QCOMPARE(rects.at(1).right, 3583);
    QCOMPARE(rects.at(2).left, 3328);
    QCOMPARE(rects.at(2).right, 5247);

    // The view shows its picture at its own size: a green left and a blue right half, and
    // the band edges where the outputs begin and end.
    auto *view = child<QLabel>("lblFusionModeView");
    QTRY_VERIFY(!view->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(view->pixmap(Qt::ReturnByValue).size(), view->size());
    const FusionLayout::Picture p = m_dialog->viewPicture();
    QCOMPARE(p.layers.size(), 2);
    QCOMPARE(p.layers.at(0).color, QColor(0, 255, 0, 32));
    QCOMPARE(p.layers.at(1).color, QColor(0, 0, 255, 32));
    QVector<int> xs;
    for (const QLine &l : p.edges)
        xs << l.x1();
    QCOMPARE(xs, QVector<int>({viewPoint(1919, 0).x(), viewPoint(1664, 0).x(), viewPoint(3583, 0).x(),
                               viewPoint(3328, 0).x()}));
    QVERIFY(received().isEmpty());
    QVERIFY(!QFile::exists(m_store->root.filePath(kFile)));
}

// A foreign or damaged file gives the defaults and a log line, and is kept beside itself
// before Upload writes the description over it.
void TestFusionSeq::refusedFilesKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("50 columns") << withWord(bandFile(3, 1, 1), 5, 50);
    QTest::newRow("empty picture") << bandFile(3, 1, 1, 512, 1, 300);
    QTest::newRow("short") << bandFile(3, 1, 1).left(100);
    QTest::newRow("too long") << bandFile(3, 1, 1) + QByteArray(4, '\0');
}

void TestFusionSeq::refusedFilesKept()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(m_store->root.write(kFile, bytes));
    LogCapture log;
    open();
    QVERIFY(log.contains(QStringLiteral("band file refused, defaults used")));
    QCOMPARE(m_dialog->info(), FusionLayout::defaults());
    QCOMPARE(child<QSpinBox>("FusionCountH")->value(), 3);
    QCOMPARE(m_store->root.read(kFile), bytes);
    const QStringList copies = QDir(m_store->root.filePath(QStringLiteral("AppInfo")))
                                   .entryList({QStringLiteral("FusionSplice.data.damaged-*")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(m_store->root.read(QStringLiteral("AppInfo/") + copies.first()), bytes);
    // The operator is told once, with the file and its copy.
    QTRY_COMPARE(m_boxes->texts.size(), 1);
    QVERIFY2(m_boxes->texts.first().contains(copies.first()), qPrintable(m_boxes->texts.first()));
    QVERIFY(SafeFile::takeDamagedFiles().isEmpty());

    child<QPushButton>("btnFusionWriteInfo")->click();
    QCOMPARE(m_store->root.read(kFile).size(), FusionSpliceFile::kSize);
    QCOMPARE(m_store->root.read(QStringLiteral("AppInfo/") + copies.first()), bytes);
}

// Create asks first; confirmed, it takes the form's values with fresh bands, and leaves the
// file alone.
void TestFusionSeq::createAsksFirst()
{
    open();
    child<QComboBox>("cmbResoRH4")->setCurrentIndex(1); // 1280*720@60
    child<QSpinBox>("FusionCountH")->setValue(4);
    child<QSpinBox>("FusionCountV")->setValue(2);
    child<QSpinBox>("FusionStartID")->setValue(5);
    child<QCheckBox>("checkBoxMutilCH")->click();
    QVERIFY(!child<QRadioButton>("rbtnLeftRight")->isEnabled());
    QVERIFY(child<QRadioButton>("rbtnLeftRight")->isChecked());
    // Nothing changes before Create.
    QCOMPARE(m_dialog->info(), FusionLayout::defaults());

    m_boxes->setAnswer(false);
    child<QPushButton>("btnFusionCreateMode")->click();
    QTRY_COMPARE(m_boxes->texts.size(), 1);
    QCOMPARE(m_boxes->texts.first(), CFGFusionSeq::tr("Data will be reset, Sure to continue?"));
    QCOMPARE(m_dialog->info(), FusionLayout::defaults());

    m_boxes->setAnswer(true);
    child<QPushButton>("btnFusionCreateMode")->click();
    const FusionSpliceInfo &info = m_dialog->info();
    QCOMPARE(info.resoIndex, 1);
    QCOMPARE(QSize(info.outWidth, info.outHeight), QSize(1280, 720));
    QCOMPARE(info.fusionCountH, 4);
    QCOMPARE(info.fusionCountV, 2);
    QCOMPARE(info.startChannel, 5);
    QCOMPARE(info.fusionMode, int(FusionSpliceInfo::Single));
    QCOMPARE(info.bandWidths.mid(0, 5), QVector<int>({256, 256, 256, 256, 0}));
    QCOMPARE(info.totalBandWidth, 768);
    QCOMPARE(info.totalBandHeight, 128);
    QCOMPARE(child<QSpinBox>("FusionBandSizeH")->value(), 256);
    QCOMPARE(child<QSpinBox>("FusionBandSizeV")->value(), 128);
    QVERIFY(!QFile::exists(m_store->root.filePath(kFile)));
    QVERIFY(received().isEmpty());
}

void TestFusionSeq::bandsPickedAndSet()
{
    open();
    auto *setH = child<QPushButton>("btnFusionBandSetH");
    auto *sizeH = child<QSpinBox>("FusionBandSizeH");
    // Set without a band does nothing.
    sizeH->setEnabled(true);
    sizeH->setValue(100);
    setH->setEnabled(true);
    setH->click();
    QCOMPARE(m_dialog->info(), FusionLayout::defaults());

    // Into the second band (3328 .. 3583).
    clickView(QPoint(viewPoint(3450, 0).x(), 20));
    QCOMPARE(m_dialog->selectedColumnBand(), 1);
    QCOMPARE(m_dialog->selectedRowBand(), -1);
    QVERIFY(sizeH->isEnabled());
    QVERIFY(!child<QSpinBox>("FusionBandSizeV")->isEnabled());
    QCOMPARE(sizeH->value(), 256);
    QCOMPARE(m_dialog->viewPicture().selected.size(), 4);
    sizeH->setValue(300);
    setH->click();
    QCOMPARE(m_dialog->info().bandWidths.mid(0, 3), QVector<int>({256, 300, 256}));
    QCOMPARE(m_dialog->info().totalBandWidth, 556);
    QCOMPARE(FusionLayout::totalWidth(m_dialog->info()), qint64(5204));

    // Inside an output: nothing selected.
    clickView(QPoint(viewPoint(1000, 0).x(), 20));
    QCOMPARE(m_dialog->selectedColumnBand(), -1);
    QVERIFY(!sizeH->isEnabled());
    QVERIFY(m_dialog->viewPicture().selected.isEmpty());

    // "Width Reset" resets the column bands, "Height Reset" the row bands.
    child<QPushButton>("btnFusionBandResetV")->click();
    QCOMPARE(m_dialog->info().bandWidths.mid(0, 3), QVector<int>({256, 256, 256}));
    QCOMPARE(m_dialog->info().totalBandWidth, 512);
    child<QPushButton>("btnFusionBandResetH")->click();
    QCOMPARE(m_dialog->info().bandHeights.first(), 128);
    QCOMPARE(m_dialog->info().totalBandHeight, 0);
}

// 2 x 1 outputs with a band of 256, in each mode.
void TestFusionSeq::uploadPerMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expected");
    for (const OutputTestKit::Upload &u : OutputTestKit::twoByOneUploads())
        QTest::newRow(u.mode) << u.value << u.texts;
}

void TestFusionSeq::uploadPerMode()
{
    QFETCH(int, mode);
    QFETCH(QStringList, expected);
    const QByteArray file = bandFile(2, 1, mode);
    QVERIFY(m_store->root.write(kFile, file));
    open();
    QCOMPARE(m_dialog->info().fusionMode, mode);
    QVERIFY(QFile::remove(m_store->root.filePath(kFile)));

    child<QPushButton>("btnFusionWriteInfo")->click();
    QCOMPARE(m_boxes->texts, QStringList{CFGFusionSeq::tr("Data will be over write, Sure to continue?")});
    QVERIFY(waitForTexts(expected.size()));
    QCOMPARE(m_store->processor.takeTexts(), expected);
    QCOMPARE(m_store->processor.badHeaderCount(), 0);

    // The description written is the one loaded, 208 bytes, and loads back equal.
    QCOMPARE(m_store->root.read(kFile).size(), FusionSpliceFile::kSize);
    QCOMPARE(m_store->root.read(kFile), file);
    const FusionSpliceInfo before = m_dialog->info();
    m_dialog.reset();
    open();
    QCOMPARE(m_dialog->info(), before);
}

void TestFusionSeq::uploadCancelledSendsNothing()
{
    open();
    m_boxes->setAnswer(false);
    child<QPushButton>("btnFusionWriteInfo")->click();
    QTRY_COMPARE(m_boxes->texts.size(), 1);
    QCOMPARE(m_store->processor.takeTexts(), QStringList());
    QVERIFY(!QFile::exists(m_store->root.filePath(kFile)));
}

// Mode 0 of 3 x 1: one screen at the preset nearest to 5248 x 1080, the wall sent and saved,
// the 3D frame state without stereo and the unlock.
void TestFusionSeq::alterOutputSingle()
{
    QVERIFY(m_store->root.write(kFile, bandFile(3, 1, 0)));
    WallInfo before = Globals::getWallInfo(0);
    before.winList.append(StoreWinInfo());
    Globals::setWallInfo(before, 0);
    open();
    child<QCheckBox>("checkBoxBanner")->setChecked(true);
    QSignalSpy rebuilt(m_dialog.get(), &CFGFusionSeq::setModelListInit);
    QFile::remove(m_store->root.filePath(kFile));

    child<QPushButton>("btnInitSpliceInfo")->click();
    QVERIFY(m_boxes->texts.isEmpty()); // no question
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(rebuilt.first().at(0).toInt(), 0);
    const WallInfo wall = Globals::getWallInfo(0);
    QCOMPARE(wall.columns, 1);
    QCOMPARE(wall.rows, 1);
    // The standard presets end with "4000x1080 30.00Hz", the nearest to 5248 x 1080.
    QCOMPARE(wall.resolutionIndex, 19);
    QCOMPARE(QSize(wall.outputWidth, wall.outputHeight), QSize(4000, 1080));
    QCOMPARE(wall.startChannel, 1);
    QCOMPARE(wall.windowsPerScreen, 4);
    QCOMPARE(wall.osdMode, 1);
    QCOMPARE(wall.backpicMode, 0);
    QVERIFY(wall.winList.isEmpty());
    QCOMPARE(wall.screenList.size(), 1);
    QCOMPARE(wall.fusionList.size(), 1);
    QCOMPARE(QSize(wall.wallWidth, wall.wallHeight), QSize(4000, 1080));
    QVERIFY(QFile::exists(m_store->root.filePath(QStringLiteral("AppInfo/AppConfigInfo.data"))));
    QCOMPARE(m_store->root.read(kFile), bandFile(3, 1, 0));

    QTRY_VERIFY(received().contains(QStringLiteral("<config,board,output,3dframe,unlock,1>")));
    const QStringList texts = m_store->processor.takeTexts();
    // One screen, one row, one column, generation 1; four windows from channel 1, the banner on.
    const QRegularExpression size(QStringLiteral("^<config,screen,size,1,1,1,1,\\d+,\\d+,4,19,\\d,1,0,1>$"));
    QVERIFY(!texts.filter(size).isEmpty());
    QVERIFY(texts.contains(QStringLiteral("<config,board,output,grouping,1>")));
    QVERIFY(texts.size() >= 4);
    const QStringList last = texts.mid(texts.size() - 4);
    QCOMPARE(last.at(0), QStringLiteral("<save,current,0>"));
    QVERIFY2(last.at(1).startsWith(QStringLiteral("<websave,websplit,1,0,")), qPrintable(last.at(1)));
    QVERIFY2(last.at(1).endsWith(QStringLiteral(",1,1,1920,1080,0>")), qPrintable(last.at(1)));
    QCOMPARE(last.at(2), QStringLiteral("<config,board,output,3dframe,state,0,0,0,0>"));
    QCOMPARE(last.at(3), QStringLiteral("<config,board,output,3dframe,unlock,1>"));
}

// Twenty columns without bands: 38,400 pixels wide, far from every preset (the widest is taken);
// passive stereo makes two rows and locks the 3D frame.
void TestFusionSeq::alterOutputWideStereo()
{
    QVERIFY(m_store->root.write(kFile, bandFile(20, 1, 3, 0)));
    open();
    QCOMPARE(FusionLayout::totalWidth(m_dialog->info()), qint64(38400));
    child<QPushButton>("btnInitSpliceInfo")->click();
    const WallInfo wall = Globals::getWallInfo(0);
    QCOMPARE(wall.columns, 1);
    QCOMPARE(wall.rows, 2);
    QCOMPARE(QSize(wall.outputWidth, wall.outputHeight), QSize(4000, 1080));
    QTRY_VERIFY(received().contains(QStringLiteral("<config,board,output,3dframe,lock,1>")));
    const QStringList texts = m_store->processor.takeTexts();
    QCOMPARE(texts.mid(texts.size() - 2),
             QStringList({"<config,board,output,3dframe,state,0,1,0,0>", "<config,board,output,3dframe,lock,1>"}));

    // Upload of the same layout: every output and its second-eye copy.
    m_store->processor.clear();
    child<QPushButton>("btnFusionWriteInfo")->click();
    QVERIFY(waitForTexts(20 * 4 * 2));
    const QStringList upload = m_store->processor.takeTexts();
    QCOMPARE(upload.size(), 160);
    QCOMPARE(upload.first(), QStringLiteral("<send,seqextend,seqcap,1,0,0,95,1079,1>"));
    QCOMPARE(upload.at(1), QStringLiteral("<send,seqextend,seqcap,1,0,0,95,1079,21>"));
    QCOMPARE(upload.last(), QStringLiteral("<send,seqextend,seqreso,0,40>"));
}

// Sending locked: "Init splice info" is refused once before the wall, its files or the canvas
// change, and nothing reaches the processor.
void TestFusionSeq::alterOutputRefusedWithoutLink()
{
    QVERIFY(m_store->root.write(kFile, bandFile(3, 1, 0)));
    open();
    QFile::remove(m_store->root.filePath(kFile));
    QSignalSpy rebuilt(m_dialog.get(), &CFGFusionSeq::setModelListInit);
    const auto before = StoreSnapshot::take();
    Commandlayer::lockSendCommand();
    child<QPushButton>("btnInitSpliceInfo")->click();
    QCOMPARE(m_boxes->texts.size(), 1);
    QVERIFY2(m_boxes->texts.first().startsWith(QStringLiteral("Nothing was sent")), qPrintable(m_boxes->texts.first()));
    Commandlayer::unlockSendCommand();
    QCOMPARE(StoreSnapshot::differences(before, StoreSnapshot::take()), QStringList());
    QCOMPARE(rebuilt.count(), 0);
    QVERIFY(!QFile::exists(m_store->root.filePath(kFile)));
    QVERIFY(!QFile::exists(m_store->root.filePath(QStringLiteral("AppInfo/AppConfigInfo.data"))));
    QCOMPARE(m_store->processor.takeTexts(), QStringList());
}

void TestFusionSeq::initAndWriteByLinkState_data()
{
    QTest::addColumn<LinkCase>("link");
    for (const LinkCaseRow &r : kLinkCaseRows)
        QTest::newRow(r.name) << r.link;
}

// "Init splice info" and "Write info" with the chosen link down: refused and told before the
// wall, its files or the canvas change. In the demonstration and under centralised control they
// keep their local effect (the wall rebuilt and stored, the band file written) and nothing
// reaches the processor.
void TestFusionSeq::initAndWriteByLinkState()
{
    QFETCH(LinkCase, link);
    const QByteArray file = bandFile(3, 1, 0);
    QVERIFY(m_store->root.write(kFile, file));
    open();
    QVERIFY(QFile::remove(m_store->root.filePath(kFile)));
    const QString config = m_store->root.filePath(QStringLiteral("AppInfo/AppConfigInfo.data"));
    QSignalSpy rebuilt(m_dialog.get(), &CFGFusionSeq::setModelListInit);
    const auto before = StoreSnapshot::take();
    setLinkCase(link);
    const bool refused = link == LinkCase::Down;

    child<QPushButton>("btnInitSpliceInfo")->click();
    if (refused) {
        QCOMPARE(m_boxes->texts, QStringList{QStringLiteral("Communication disconnection")});
        QCOMPARE(StoreSnapshot::differences(before, StoreSnapshot::take()), QStringList());
        QCOMPARE(rebuilt.count(), 0);
        QVERIFY(!QFile::exists(config));
    } else {
        QCOMPARE(m_boxes->texts, QStringList());
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(Globals::getWallInfo(0).columns, 1);
        QVERIFY(QFile::exists(config));
    }
    QCOMPARE(m_store->root.read(kFile), refused ? QByteArray() : file);

    QVERIFY(!QFile::exists(m_store->root.filePath(kFile)) || QFile::remove(m_store->root.filePath(kFile)));
    m_boxes->texts.clear();
    child<QPushButton>("btnFusionWriteInfo")->click();
    if (refused) {
        QCOMPARE(m_boxes->texts, QStringList{QStringLiteral("Communication disconnection")});
        QVERIFY(!QFile::exists(m_store->root.filePath(kFile)));
    } else {
        QCOMPARE(m_boxes->texts, QStringList{CFGFusionSeq::tr("Data will be over write, Sure to continue?")});
        QCOMPARE(m_store->root.read(kFile), file);
    }
    // Only the link state set for the case went out, none of the dialog's texts.
    QStringList sent = m_store->processor.takeTexts();
    sent.erase(std::remove_if(sent.begin(), sent.end(),
                              [](const QString &t) { return t.startsWith(QLatin1String("<get,controlsys,sysstate,")); }),
               sent.end());
    QCOMPARE(sent, QStringList());
    clearLinkCase();
}

QTEST_MAIN(TestFusionSeq)
#include "tst_fusionseq.moc"
