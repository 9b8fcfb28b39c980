// Screenshots under Xvfb of the marker and line dialog with its preview and of the switching
// effects dialog, in English and in Simplified Chinese.
#include "overlay/cfgscncharset.h"
#include "overlay/cfgswitchstation.h"
#include "tests/overlay/looks/shots.h"
#include "tests/wall/walltestkit.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace WallTestKit;

// The tests work the dialogs through their named controls, as an operator would, and read the
// result back from Globals before the picture is taken. A control acts on the marker, line or row
// chosen before it, so the order of the steps matters.
class TestMarkerLooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void languages_data();
    void markerPreview_data() { languages_data(); }
    void markerPreview();
    void switchingEffects_data() { languages_data(); }
    void switchingEffects();

private:
    std::unique_ptr<TempProgramRoot> root;
};

void TestMarkerLooks::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    // The switcher list is stored only with a link to tell the processor.
    Commandlayer::setLinkState(LinkNetwork);
    setOperatorWithAllRights();
}

void TestMarkerLooks::cleanup()
{
    takeSent();
    root.reset();
}

void TestMarkerLooks::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("zh") << "zh";
}

void TestMarkerLooks::markerPreview()
{
    QFETCH(QString, language);
    // Declared before the dialog, so the translators are in place while it is built and outlive
    // it.
    Shots::Language lang(language);
    QVERIFY(lang.ok);
    CFGScnCharSet dialog;
    dialog.setStyleSheet(Globals::getStyleSheet());
    dialog.move(200, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Finds a control by its object name. An unknown name gives null and the call on it would
    // crash, so these names have to follow the dialog's own.
    auto child = [&](const char *name) { return dialog.findChild<QWidget *>(name); };

    // Markers 1 and 3, a horizontal red line and a vertical blue one.
    qobject_cast<QRadioButton *>(child("rbtnCharShow"))->click();
    // Index 2 is the third marker; the two sliders and the next click now belong to it.
    qobject_cast<QComboBox *>(child("cmbxCharName"))->setCurrentIndex(2);
    qobject_cast<QSlider *>(child("sliderCharLeft"))->setValue(1200);
    qobject_cast<QSlider *>(child("sliderCharTop"))->setValue(700);
    qobject_cast<QRadioButton *>(child("rbtnCharShow"))->click();
    auto *colour = qobject_cast<QComboBox *>(child("cmbxLineColor"));
    // The entries are looked up by their place in colorNames(), so this holds as long as the box
    // lists the colours in that same order.
    colour->setCurrentIndex(QColor::colorNames().indexOf("red"));
    qobject_cast<QSlider *>(child("sliderLineTop"))->setValue(540);
    qobject_cast<QSlider *>(child("sliderLineHeight"))->setValue(12);
    // Both lines go through the same order: colour, sliders, location button, then show.
    qobject_cast<QPushButton *>(child("pbtnLineLocation"))->click();
    qobject_cast<QRadioButton *>(child("rbtnLineShow"))->click();
    qobject_cast<QComboBox *>(child("cmbxLineName"))->setCurrentIndex(1);
    colour->setCurrentIndex(QColor::colorNames().indexOf("blue"));
    // All four sliders are set for the second line, so nothing left over from the first, such as
    // its top of 540, can slip in. A width of 12 and a height of 1080 at 960 make it upright.
    qobject_cast<QSlider *>(child("sliderLineLeft"))->setValue(960);
    qobject_cast<QSlider *>(child("sliderLineTop"))->setValue(0);
    qobject_cast<QSlider *>(child("sliderLineWidth"))->setValue(12);
    qobject_cast<QSlider *>(child("sliderLineHeight"))->setValue(1080);
    qobject_cast<QPushButton *>(child("pbtnLineLocation"))->click();
    qobject_cast<QRadioButton *>(child("rbtnLineShow"))->click();

    // Read from the store and not from the preview, which proves that the clicks were kept.
    // Positions count from 0: markers 1 and 3 are chars[0] and chars[2].
    const ScreenInfo s = Globals::getScreenInfo(0, 0);
    QVERIFY(s.chars[0].shown && s.chars[2].shown && s.lines[0].shown && s.lines[1].shown);
    QVERIFY(Shots::shoot(QStringLiteral("markers-") + language));
}

void TestMarkerLooks::switchingEffects()
{
    QFETCH(QString, language);
    Shots::Language lang(language);
    QVERIFY(lang.ok);
    Globals::setSwitcherInfoInit(0, 0, 0, 0, 0, 0, 0, 0);
    CFGSwitchStation dialog;
    dialog.setStyleSheet(Globals::getStyleSheet());
    dialog.setScreenWall(0);
    dialog.move(400, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A length of 3 is set before adding, so that row 2, the third, is there to be selected.
    dialog.findChild<QSpinBox *>("spSwitcherLength")->setValue(3);
    dialog.findChild<QPushButton *>("btnADD")->click();
    dialog.findChild<QTableWidget *>("tabSwticherList")->selectRow(2);
    // The type goes to the selected row, so the selection has to come first. The buttons count
    // from 1 and the stored types from 0: button 10 stores type 9.
    dialog.findChild<QPushButton *>("switcherType_10")->click();
    QCOMPARE(Globals::getSwitcherInfo(0, 2).switcherType, 9);
    QVERIFY(Shots::shoot(QStringLiteral("switchers-") + language));
}

QTEST_MAIN(TestMarkerLooks)
#include "tst_markerlooks.moc"
