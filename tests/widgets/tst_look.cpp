/*
 * Checks the look of the program's dialogs, skin, pictures, fonts and translations. Tests that
 * need several cases come in pairs: a _data function fills a table, and its partner fetches one
 * row at a time and builds the widget for it. The widgets are steered through two shared settings,
 * the DPI factor override and the language index, so a test sets these before it builds anything
 * and cleanup() puts them back. Skin, pictures and catalogues are read from ":/" paths, which is
 * why initResources() is called before the first test.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/globals.h"
#include "resources/resources.h"
#include "widgets/yzk_msgbox.h"
#include "widgets/yzkspinbox.h"
#include "widgets/yzkwaiting.h"

namespace {
// Global because a Qt message handler is a plain function and gets no pointer to the test. It
// outlives a test, so its reader clears it first.
QStringList warnings;

// While installed it stands in for Qt's own output, so the debug and info messages it drops are
// not printed anywhere.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << text;
}

// A file that cannot be opened and an empty one both give an empty string, so the caller has to
// check for that. Latin-1 turns each byte into one character, so a letter stored as several UTF-8
// bytes shows up as characters of 128 and above, which the ASCII check in skinPicturesExist()
// catches.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// Every font that draws text, with the glyphs it drew: a zero glyph is a missing one.
QStringList fontsDrawing(const QString &text, const QFont &font, bool *missing)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    // The body is empty because creating the lines is all that is needed: an invalid line means
    // the text is used up. Without lines the layout would have no glyph runs to report.
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    QStringList families;
    *missing = false;
    // Letters taken from different fonts land in different runs, so a text that needs a fallback
    // font gives several families, and one family may be listed more than once.
    for (const QGlyphRun &run : layout.glyphRuns()) {
        families << run.rawFont().familyName();
        if (run.glyphIndexes().contains(0))
            *missing = true;
    }
    return families;
}
} // namespace

class TestLook : public QObject
{
    Q_OBJECT

private slots:
    // QTest knows these two by name: initTestCase() runs once before the tests, cleanup() after
    // each test function and each of its data rows.
    void initTestCase();
    void cleanup();

    void dialogSizes_data();
    void dialogSizes();
    void naturalSizesBelow96Dpi();
    void skinParsesWithoutWarnings();
    void skinPicturesExist();
    void namedIconsExist();
    void fontByLanguage_data();
    void fontByLanguage();
    void catalogues_data();
    void catalogues();
    void englishCatalogueRewordsTheBox();
    void indicatorsShowBothStates_data();
    void indicatorsShowBothStates();

private:
    // The language index found at the start, which cleanup() writes back.
    int savedLanguage = 0;
};

void TestLook::initTestCase()
{
    initResources();
    savedLanguage = Globals::languageIndex;
}

// Also runs when a check has failed and left its test early, so one test's DPI factor or language
// does not reach the next. The factor goes back to 0, not to a saved value.
void TestLook::cleanup()
{
    Globals::setDPIFactorOverride(0);
    Globals::languageIndex = savedLanguage;
}

void TestLook::dialogSizes_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("size");
    // The sizes are the 96 dpi size times the factor with the fraction dropped: 530 * 1.25 = 662.5
    // gives 662, and 530 * 1.75 = 927.5 gives 927.
    QTest::newRow("message box, 96 dpi") << "msgbox" << 1.0 << QSize(420, 220);
    QTest::newRow("message box, 120 dpi") << "msgbox" << 1.25 << QSize(525, 275);
    QTest::newRow("message box, 144 dpi") << "msgbox" << 1.5 << QSize(630, 330);
    QTest::newRow("message box, 192 dpi") << "msgbox" << 2.0 << QSize(840, 440);
    QTest::newRow("wait box, 96 dpi") << "wait" << 1.0 << QSize(530, 120);
    QTest::newRow("wait box, 120 dpi") << "wait" << 1.25 << QSize(662, 150);
    QTest::newRow("wait box, 168 dpi") << "wait" << 1.75 << QSize(927, 210);
}

void TestLook::dialogSizes()
{
    QFETCH(QString, dialog);
    QFETCH(double, factor);
    QFETCH(QSize, size);
    // Set before the dialog is built, so that the factor is in force whenever the dialog reads it.
    Globals::setDPIFactorOverride(factor);

    // Owns the dialog, since a failing check returns from the function at once and would otherwise
    // leak it.
    std::unique_ptr<QDialog> d;
    if (dialog == QLatin1String("msgbox")) {
        // Kept under its own type until the texts are set, because QDialog has no setMsgBoxInfo();
        // then the smart pointer takes it over.
        auto *box = new YZK_MsgBox;
        box->setMsgBoxInfo(QStringLiteral("Title"), QStringLiteral("Text"), QMessageBox::Yes | QMessageBox::Cancel,
                           QMessageBox::Yes);
        d.reset(box);
    } else {
        d.reset(new YZKWaiting);
    }
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    // The panels are found by object name, so renaming one of them means changing the string here
    // too.
    auto *bg = d->findChild<QWidget *>(dialog == QLatin1String("msgbox") ? QStringLiteral("BGMsgBox")
                                                                         : QStringLiteral("BGWaitBox"));
    QCOMPARE(bg->size(), size);
    // Panel and dialog must be equally large: the dialog may not show a margin around its panel.
    QCOMPARE(d->size(), size);
}

void TestLook::naturalSizesBelow96Dpi()
{
    // 72 dpi: no supplement, so the panels keep the form's sizes as their least and have no cap.
    Globals::setDPIFactorOverride(0.75);
    YZK_MsgBox box;
    YZKWaiting wait;
    box.show();
    wait.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wait));
    auto *msgPanel = box.findChild<QWidget *>(QStringLiteral("BGMsgBox"));
    auto *waitPanel = wait.findChild<QWidget *>(QStringLiteral("BGWaitBox"));
    // The limits are compared and not the sizes, since without a cap the size on screen depends on
    // the layout. QWIDGETSIZE_MAX is the maximum Qt gives a widget that has no limit set.
    QCOMPARE(msgPanel->minimumSize(), QSize(400, 190));
    QCOMPARE(msgPanel->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(waitPanel->minimumSize(), QSize(470, 113));
    QCOMPARE(waitPanel->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void TestLook::skinParsesWithoutWarnings()
{
    // Qt reports a rule it cannot read only as a warning when a widget is polished.
    Globals::setDPIFactorOverride(1.0);
    warnings.clear();
    // From here on messages go to the list. The widgets live in the block below, so they are
    // built, polished, painted and destroyed before the old handler returns.
    const QtMessageHandler old = qInstallMessageHandler(collectWarnings);
    {
        QWidget top;
        auto *layout = new QVBoxLayout(&top);
        layout->addWidget(new QComboBox);
        layout->addWidget(new YZKSpinBox);
        auto *table = new QTableWidget(2, 2);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("x")));
        // A check state makes the table draw an indicator inside a cell, which brings in a further
        // part of the item view's painting.
        table->item(0, 0)->setCheckState(Qt::Checked);
        layout->addWidget(table);
        layout->addWidget(new QTreeWidget);
        layout->addWidget(new QPushButton(QStringLiteral("OK")));
        auto *menu = new QMenu(&top);
        menu->addAction(QStringLiteral("Item"));
        // Set on the top widget only: its children, the menu among them, take the style sheet over
        // from their parent.
        top.setStyleSheet(Globals::getStyleSheet());
        top.show();
        // The menu is never opened, and an unshown widget is not polished by itself, so it has to
        // be asked for.
        menu->ensurePolished();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        // Grabbing renders the window and its children into a pixmap, so the painting code runs
        // too and not just the polishing.
        top.grab();
        YZK_MsgBox box;
        box.grab();
    }
    qInstallMessageHandler(old);
    // Only messages with "parse" in them count, in upper or lower case, as in Qt's "Could not
    // parse stylesheet of object". Other warnings, say from the platform plugin, do not fail the
    // test.
    const QStringList parseErrors = warnings.filter(QStringLiteral("parse"), Qt::CaseInsensitive);
    QVERIFY2(parseErrors.isEmpty(), qPrintable(parseErrors.join(QLatin1Char('\n'))));
}

void TestLook::skinPicturesExist()
{
    const QString skin = readText(QStringLiteral(":/qss/qss/qt-Skin_PC1080P.qss"));
    QVERIFY(!skin.isEmpty());
    // Plain ASCII, since the builder reads it as Latin-1.
    for (const QChar c : skin)
        QVERIFY(c.unicode() < 128);
    // Captures what stands between the brackets, up to the first closing one: "url(:/a.png)" gives
    // ":/a.png". Quotes would be captured as part of the path, and the picture would then not
    // load.
    QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    int count = 0;
    for (auto it = url.globalMatch(skin); it.hasNext(); ++count) {
        const QString path = it.next().captured(1);
        // The picture is decoded and not just looked up, so a damaged file fails as well as a
        // missing one.
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }
    // Guards the loop above: if the pattern stopped matching, no picture would be tried and the
    // test would pass without checking anything.
    QVERIFY(count > 10);
}

void TestLook::namedIconsExist()
{
    // The pictures the program names, with the least size each place needs.
    const QStringList toolbar = {
        "btnConnect1", "btnConnect2", "Disconnect", "btnCommunication", "btnCreateMode", "btnRefresh", "btnClear",
        "btnLock", "btnUnlock", "config", "btnCycle", "btnShortcuts", "btnmodify", "btnBackpicOpen",
        "btnBackpicClose", "btnBannerClose", "btnBannerOpen", "btnStreamCtrl", "btnStreamPreview",
        "btnScnOpenClose", "btnSpliceOpen", "btnSpliceClose", "btnFunction", "btnSpliceConfig", "btnCFGInput",
        "btnCBDConfig", "btnIPBOXsettings", "btnCfgIPC", "btnLEDSyncLock", "btnFusion", "btnPixel",
        "btnBackPicture", "btnColorAdjust", "btnBannerConfig", "btnScreenTagging", "btnShield",
        "btnReturnBoardInfo", "btnSpliceSetting", "fog", "btnUserManagement", "btnFileImport", "btnExportFile",
        "btnAbout", "btnScreenWall", "btnMonitor", "btnExternalMatrix"};
    // Names here need a height of 22 pixels, those in the toolbar list 40. A name put in both
    // lists would be held to 40, since the toolbar list is asked first.
    const QStringList small = {
        "Connection", "Link", "Port", "network", "btnPoint", "source_vga", "source_av", "source_ypbpr",
        "source_dvi", "source_hdmi", "source_sdi", "source_svideo", "source_ipstream", "source_dp",
        "splice_tree_camera", "closewin", "maxwin", "minwin", "returnwin", "totopwin", "tobottomwin", "left",
        "right", "logo", "velmorin"};
    for (const QString &name : toolbar + small) {
        const QImage img(QStringLiteral(":/image/image/%1.png").arg(name));
        QVERIFY2(!img.isNull(), qPrintable(name));
        const int least = toolbar.contains(name) ? 40 : 22;
        QVERIFY2(img.height() >= least, qPrintable(name));
    }
    // Already checked for its least height as one of the small pictures, but this one must have
    // exactly this size.
    QCOMPARE(QImage(QStringLiteral(":/image/image/btnPoint.png")).size(), QSize(64, 64));
    // Checked apart from the lists because the loop builds only .png names.
    QVERIFY(!QImage(QStringLiteral(":/image/image/App-logo.ico")).isNull());
}

// "family" is the font the label must ask for, "drawnBy" a part of the name of the font that
// really draws it. The rows therefore depend on the fonts installed where the test runs:
// Liberation Sans and a face with "CJK" in its family name.
void TestLook::fontByLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawnBy");
    QTest::newRow("English: Arial, drawn by its metric twin")
        << 2 << "Arial" << "Are you sure to exit? OK Cancel" << "Liberation Sans";
    QTest::newRow("Simplified Chinese: SimSun, drawn by a CJK face")
        << 0 << "SimSun" << QString::fromUtf8("确定要退出软件吗？消息 重试 确定 取消 稍等") << "CJK";
    QTest::newRow("Traditional Chinese: SimSun, drawn by a CJK face")
        << 1 << "SimSun" << QString::fromUtf8("確定要退出軟體嗎？訊息 重試 確定 取消") << "CJK";
}

void TestLook::fontByLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(QString, drawnBy);
    Globals::languageIndex = language;
    Globals::setDPIFactorOverride(1.0);

    YZK_MsgBox box;
    box.setMsgBoxInfo(QStringLiteral("Title"), text, QMessageBox::Yes, QMessageBox::Yes);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *message = box.findChild<QLabel *>(QStringLiteral("lblMessage"));
    // This is the family requested, which QFont returns even when no such font is installed; what
    // is really used is checked further down.
    QCOMPARE(message->font().family(), family);
    QCOMPARE(message->font().pixelSize(), 12);

    bool missing = true;
    const QStringList fonts = fontsDrawing(text, message->font(), &missing);
    QVERIFY2(!missing, qPrintable(fonts.join(QLatin1String(", "))));
    // filter() looks for a part of the name, and one matching family is enough, so spaces or
    // digits drawn by another font do no harm.
    QVERIFY2(!fonts.filter(drawnBy).isEmpty(), qPrintable(fonts.join(QLatin1String(", "))));
    // For English the font Qt resolves the request to must itself be the expected one. The Chinese
    // rows are judged by the glyphs drawn alone, as "CJK" is only part of a name.
    if (language == 2)
        QCOMPARE(QFontInfo(message->font()).family(), drawnBy);
}

// "source" is the key a text is looked up by, not always what a reader sees: "Title" in the
// context Appproject becomes "Delete Mode". A lookup without an entry returns the key itself, so
// rows whose source and shown text are equal also pass when the catalogue has no entry.
void TestLook::catalogues_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    QTest::newRow("English: OK") << "English.qm" << "YZK_MsgBox" << QString::fromUtf8("确定") << "OK";
    QTest::newRow("English: Message") << "English.qm" << "YZK_MsgBox" << QString::fromUtf8("消息") << "Message";
    QTest::newRow("English: Retry") << "English.qm" << "YZK_MsgBox" << QString::fromUtf8("重试") << "Retry";
    QTest::newRow("English: Wait") << "English.qm" << "YZKWaiting" << QString::fromUtf8("稍等") << "Wait";
    QTest::newRow("English: group frame") << "English.qm" << "WorkWinGroup" << "Output Group" << "Output Group";
    QTest::newRow("English: delete title") << "English.qm" << "Appproject" << "Title" << "Delete Mode";
    QTest::newRow("English: delete text") << "English.qm" << "Appproject" << "Content!"
                                          << "Note: After deleting the scene mode, the mode will be lost!";
    QTest::newRow("Simplified: delete title") << "Simplified.qm" << "Appproject" << "Title"
                                              << QString::fromUtf8("删除模式");
    QTest::newRow("Simplified: OK stays") << "Simplified.qm" << "YZK_MsgBox" << QString::fromUtf8("确定")
                                          << QString::fromUtf8("确定");
    QTest::newRow("Simplified: Wait stays") << "Simplified.qm" << "YZKWaiting" << QString::fromUtf8("稍等")
                                            << QString::fromUtf8("稍等");
    QTest::newRow("Traditional: Message") << "Traditional.qm" << "YZK_MsgBox" << QString::fromUtf8("消息")
                                          << QString::fromUtf8("訊息");
    QTest::newRow("Traditional: OK") << "Traditional.qm" << "YZK_MsgBox" << QString::fromUtf8("确定")
                                     << QString::fromUtf8("確定");
    // Qt's own catalogues, which hold the texts of the standard buttons under the context
    // QPlatformTheme.
    QTest::newRow("Qt, Simplified") << "qt_zh_CN.qm" << "QPlatformTheme" << "Cancel" << QString::fromUtf8("取消");
    QTest::newRow("Qt, Traditional") << "qt_zh_TW.qm" << "QPlatformTheme" << "OK" << QString::fromUtf8("確定");
}

void TestLook::catalogues()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, shown);
    const QString path = QStringLiteral(":/Translation/Translation/") + catalogue;
    QVERIFY(QFile::exists(path));
    QTranslator translator;
    QVERIFY(translator.load(path));
    // translate() asks only installed translators, so loading the catalogue is not enough.
    QCoreApplication::installTranslator(&translator);
    const QString text = QCoreApplication::translate(context.toUtf8(), source.toUtf8());
    // Taken out before the comparison, which returns from the function on a mismatch.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(text, shown);
}

void TestLook::englishCatalogueRewordsTheBox()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/Translation/Translation/English.qm")));
    QCoreApplication::installTranslator(&english);
    YZK_MsgBox box;
    // The translator is gone before the texts are read, so the English words can only be those the
    // box took while it was being built.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("btnMsgComfirm"))->text(), QStringLiteral("OK"));
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("btnMsgCancel"))->text(), QStringLiteral("Cancel"));
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("btnMsgRetry"))->text(), QStringLiteral("Retry"));
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("TitleName"))->text(), QStringLiteral("Message"));
}

void TestLook::indicatorsShowBothStates_data()
{
    QTest::addColumn<bool>("radio");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("radio button") << true << true;
    QTest::newRow("radio button, disabled") << true << false;
    QTest::newRow("check box") << false << true;
    QTest::newRow("check box, disabled") << false << false;
}

void TestLook::indicatorsShowBothStates()
{
    QFETCH(bool, radio);
    QFETCH(bool, enabled);
    // The indicator of each state, drawn with the skin: the two differ, and neither is blank.
    QWidget top;
    auto *layout = new QVBoxLayout(&top);
    // The casts give both branches one type, as a radio button pointer and a check box pointer do
    // not convert into each other.
    QAbstractButton *on = radio ? static_cast<QAbstractButton *>(new QRadioButton) : new QCheckBox;
    QAbstractButton *off = radio ? static_cast<QAbstractButton *>(new QRadioButton) : new QCheckBox;
    layout->addWidget(on);
    layout->addWidget(off);
    // Radio buttons under one parent normally exclude each other. Turned off, the two buttons keep
    // their states independently.
    on->setAutoExclusive(false);
    off->setAutoExclusive(false);
    on->setChecked(true);
    on->setEnabled(enabled);
    off->setEnabled(enabled);
    // Magenta serves as a marker for "nothing drawn here". The rule comes after the skin because
    // the later of two equally specific rules wins.
    top.setStyleSheet(Globals::getStyleSheet() + QStringLiteral("QWidget{background-color:rgb(255,0,255);}"));
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    const QImage checked = on->grab().toImage();
    const QImage unchecked = off->grab().toImage();
    // Images of different sizes would count as unequal, so equal sizes are needed for the next
    // check to speak of the drawing.
    QCOMPARE(checked.size(), unchecked.size());
    QVERIFY(checked != unchecked);
    // Counts the pixels that are not the marker colour in the leftmost 24 columns, where the
    // indicator sits; the buttons have no text that could add to the count.
    const auto painted = [](const QImage &image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < qMin(image.width(), 24); ++x)
                n += image.pixelColor(x, y) != QColor(255, 0, 255) ? 1 : 0;
        return n;
    };
    // At least 21 pixels must be drawn, so a few stray ones do not pass for an indicator.
    QVERIFY(painted(checked) > 20);
    QVERIFY(painted(unchecked) > 20);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestLook)
#include "tst_look.moc"
