// Return in a value box of the display-unit dialogs commits the value and presses no button.
#include "display/cfgadvancedsettings.h"
#include "display/cfgcommonfunction.h"
#include "display/cfgscreencontrol.h"
#include "display/cfgthroughfog.h"
#include "link/serialportlist.h"
#include "model/globals.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/tempprogramroot.h"
#include "widgets/qpushbuttonedit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using DialogMaker = std::function<QDialog *()>;
// QtTest carries table values as QVariant-like data looked up by metatype, so a std::function type
// has to be declared before addColumn() and QFETCH() accept it.
Q_DECLARE_METATYPE(DialogMaker)

class TestReturnKey : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void returnPressesNoButton_data();
    void returnPressesNoButton();

private:
    QScopedPointer<TempProgramRoot> root;
};

void TestReturnKey::init()
{
    // The previous root goes first, so two of them never exist side by side.
    root.reset();
    root.reset(new TempProgramRoot);
    QDir().mkpath(root->filePath("Document"));
    QDir().mkpath(root->filePath("AppInfo"));
    Globals::spliceNumber = 1;
    Globals::setGlobalsInfoInit(true, false);
    WallInfo w = Globals::getWallInfo(0);
    // Three default screens give the screen power dialog rows to show.
    w.screenList = QList<ScreenInfo>() << ScreenInfo{} << ScreenInfo{} << ScreenInfo{};
    Globals::setWallInfo(w, 0);
    Globals::currSWallIndex = 0;
    Globals::createScreenCtrlInfoFile();
    ScreenCtrlInfo ctrl = Globals::getScreenCtrlInfo(0);
    ctrl.usePcPort = true;
    ctrl.protocolIndex = 17; // the custom protocol: its boxes can be edited
    Globals::setScreenCtrlInfo(ctrl, 0);
    Globals::loadScreenCtrlInfoFile();
    // A spare command, whose button's name is edited in place.
    ctrl = Globals::getScreenCtrlInfo(0);
    // Name and command are both set, since a spare button stays hidden when either is missing.
    // Slot 0 belongs to pbtnScnExpandOpen1, the button the test looks for.
    ctrl.expandName[0] = QStringLiteral("Spare");
    ctrl.expandCmd[0] = QStringList{QStringLiteral("01")};
    Globals::setScreenCtrlInfo(ctrl, 0);
    SerialPortList::setLister([] { return QStringList{QStringLiteral("ttyS0")}; });
}

void TestReturnKey::cleanup()
{
    SerialPortList::setLister({});
}

void TestReturnKey::returnPressesNoButton_data()
{
    // The rows hold functions that build a dialog, not dialogs. QtTest calls this table function
    // before init(), so a dialog created here would open without the globals and files prepared
    // there.
    QTest::addColumn<DialogMaker>("make");
    QTest::newRow("keypad") << DialogMaker([] { return new CFGCommonFunction; });
    QTest::newRow("serial remote") << DialogMaker([] { return new CFGThroughFog; });
    QTest::newRow("screen power") << DialogMaker([] { return new CFGScreenControl; });
    QTest::newRow("screen setting") << DialogMaker([] { return new CFGAdvancedSettings; });
}

void TestReturnKey::returnPressesNoButton()
{
    QFETCH(DialogMaker, make);
    MsgBoxAnswerer answer(false);
    std::unique_ptr<QDialog> dialog(make());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->activateWindow();
    // The custom area of Screen Setting too, with its name and delay boxes.
    if (auto *screenSetting = qobject_cast<CFGAdvancedSettings *>(dialog.get()))
        QMetaObject::invokeMethod(screenSetting, "on_btnShowProtocol_clicked");
    // The name editor of a spare button of the screen power dialog.
    if (qobject_cast<CFGScreenControl *>(dialog.get())) {
        auto *spare = dialog->findChild<QPushButtonEdit *>("pbtnScnExpandOpen1");
        QVERIFY(spare && spare->isVisible());
        // Marks the button as being edited; the mouse release on the dialog that follows has to
        // leave a line edit behind, which then joins the boxes tried below.
        spare->setExpandEditState(true);
        QTest::mouseRelease(dialog.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QVERIFY(dialog->findChild<QLineEdit *>());
    }

    int clicks = 0;
    QStringList pressed;
    // Connected only after the preparations, so the counter covers nothing but the key presses.
    // QDialog answers an unhandled Return by clicking its default button, and push buttons in a
    // dialog are candidates for that role by default. Any button could therefore be the one hit,
    // and all of them are watched.
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        connect(b, &QPushButton::clicked, this, [&clicks, &pressed, b] {
            ++clicks;
            pressed << b->objectName();
        });
    }
    QList<QWidget *> boxes;
    // The search is recursive and also finds the editor inside a spin box. Such a field is tried
    // twice, once through its editor and once through the spin box itself.
    for (QLineEdit *e : dialog->findChildren<QLineEdit *>())
        boxes << e;
    for (QAbstractSpinBox *s : dialog->findChildren<QAbstractSpinBox *>())
        boxes << s;
    int tried = 0;
    for (QWidget *box : boxes) {
        // A hidden or disabled box cannot receive a user's Return, so it says nothing about the
        // rule.
        if (!box->isVisible() || !box->isEnabled())
            continue;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
        ++tried;
    }
    // Without this the test would pass on a dialog in which no box was reachable.
    QVERIFY(tried > 0);
    QVERIFY2(clicks == 0, qPrintable(pressed.join(QLatin1Char(' '))));
    // Return must not accept or close the dialog either, which can happen without any button being
    // clicked.
    QVERIFY(dialog->isVisible());
    QCOMPARE(answer.texts, QStringList());
}

QTEST_MAIN(TestReturnKey)
#include "tst_returnkey.moc"
