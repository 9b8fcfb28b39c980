// The window position dialog: corner fields and their bounds.
#include "tests/app/msgboxanswer.h"
#include "tests/support/tempprogramroot.h"
#include "tests/wall/walltestkit.h"
#include "wall/cfgwinlocation.h"
#include "wall/workwinframe.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

// Looks the field up by object name at any depth below the dialog. The result is null when no spin
// box has that name, and the callers dereference it at once, so a name here must change together
// with the dialog's.
QSpinBox *box(QWidget *dialog, const char *name)
{
    return dialog->findChild<QSpinBox *>(QLatin1String(name));
}

// Runs the dialog modally and lets `act` work on it from inside the loop.
template <class Act>
int runWith(CFGWinLocation &dialog, Act act)
{
    // The zero timer cannot fire before exec() runs its event loop, so `act` meets an open dialog.
    // `act` has to close it, or exec() does not return; the dialog as context drops the call if it
    // is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, act] { act(dialog); });
    return dialog.exec();
}

} // namespace

class TestWinLocation : public QObject
{
    Q_OBJECT

private slots:
    void opensAtMinimumSize();
    void typedValuesAreCheckedOnConfirm();
    void largestRectangle();
    void rejectedWays_data();
    void rejectedWays();
    void windowTakesTheTypedRectangle_data();
    void windowTakesTheTypedRectangle();
};

// The end fields are exclusive, start plus size. The given 100 x 80 is below the smallest size, so
// they open at 10 + 320 = 330 and 20 + 250 = 270 while the start corner stays.
void TestWinLocation::opensAtMinimumSize()
{
    CFGWinLocation dialog;
    dialog.locationRect = QRect(10, 20, 100, 80);
    const int result = runWith(dialog, [](CFGWinLocation &d) {
        QCOMPARE(box(&d, "spEndX")->value(), 330);
        QCOMPARE(box(&d, "spEndY")->value(), 270);
        d.findChild<QPushButton *>("btnConfrim")->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.locationRect, QRect(10, 20, 320, 250));
}

// Bounds between the corners are checked on confirming and not while typing: a start of 960 stands
// beside an end of 929 until the button is pressed. The refusal leaves the dialog open, and a
// corrected end is accepted by a second press.
void TestWinLocation::typedValuesAreCheckedOnConfirm()
{
    CFGWinLocation dialog;
    dialog.locationRect = QRect(0, 0, 929, 1079); // x1 = 929
    QStringList told;
    const int result = runWith(dialog, [&told](CFGWinLocation &d) {
        QSpinBox *x0 = box(&d, "spStartX");
        // Typed digit by digit, x0 passes 9 and 96 on its way to 960: nothing cuts it.
        x0->setFocus();
        // Selecting the old text makes the first typed digit replace it instead of being added to
        // it.
        x0->selectAll();
        QTest::keyClicks(x0, "960");
        QCOMPARE(x0->value(), 960);
        QCOMPARE(box(&d, "spEndX")->value(), 929);
        {
            // The answerer lives for the refused press alone, so its texts are copied out before
            // the block ends.
            MsgBoxAnswerer answer;
            d.findChild<QPushButton *>("btnConfrim")->click();
            told = answer.texts;
        }
        QVERIFY(d.isVisible());
        // Width is end minus start: 1920 - 960 = 960.
        box(&d, "spEndX")->setValue(1920);
        d.findChild<QPushButton *>("btnConfrim")->click();
    });
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains("320 x 250"), qPrintable(told.first()));
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.locationRect, QRect(960, 0, 960, 1079));
}

void TestWinLocation::largestRectangle()
{
    CFGWinLocation dialog;
    dialog.locationRect = QRect(40, 30, 400, 300);
    dialog.show();
    // The spin box cuts 70000 to its maximum of 65535. As the end is exclusive, the width left
    // from a start of 40 is 65535 - 40.
    box(&dialog, "spEndX")->setValue(70000);
    box(&dialog, "spEndY")->setValue(70000);
    dialog.findChild<QPushButton *>("btnConfrim")->click();
    QCOMPARE(dialog.locationRect, QRect(40, 30, 65535 - 40, 65535 - 30));
}

void TestWinLocation::rejectedWays_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("cancel") << "btnCannel";
    QTest::newRow("exit") << "btnExit";
    // An empty way stands for the Escape key, which has no button to look up.
    QTest::newRow("escape") << QString();
}

void TestWinLocation::rejectedWays()
{
    QFETCH(QString, way);
    CFGWinLocation dialog;
    const QRect given(10, 20, 400, 300);
    dialog.locationRect = given;
    const int result = runWith(dialog, [way](CFGWinLocation &d) {
        // A changed field makes the check count: had the edit reached locationRect, it would no
        // longer equal the given rectangle.
        box(&d, "spStartX")->setValue(50);
        if (way.isEmpty())
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.findChild<QPushButton *>(way)->click();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(dialog.locationRect, given);
}

void TestWinLocation::windowTakesTheTypedRectangle_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

// A canvas window's "Position" entry: the dialog opens on the window's rectangle, and only a
// confirmed rectangle moves the window and reaches the processor.
void TestWinLocation::windowTakesTheTypedRectangle()
{
    QFETCH(bool, confirm);
    using namespace WallTestKit;
    TempProgramRoot root;
    setUpStore();
    setOperatorWithAllRights();
    std::unique_ptr<QWidget> host;
    WorkArea *area = showCanvas(host, Globals::getWallInfo(0));
    WorkWinFrame *win = area->windowList(false).first();
    WindowInfo info;
    info.winId = 1;
    info.inputINdex = 2;
    info.winRect = QRect(960, 540, 1920, 1080);
    win->workWinLoad(info, true);
    takeSent();

    QRect shown;
    // Queued before setPositionChange(), which blocks in the dialog's own loop; the call then
    // finds the dialog as the active modal widget. Without one, `shown` stays null and the
    // comparison below fails.
    QTimer::singleShot(0, [&shown, confirm] {
        auto *d = qobject_cast<CFGWinLocation *>(QApplication::activeModalWidget());
        if (!d)
            return;
        // QRect's corner constructor takes an inclusive bottom right, hence the minus one: 2880 -
        // 1 = 2879 gives back a width of 1920.
        shown = QRect(QPoint(box(d, "spStartX")->value(), box(d, "spStartY")->value()),
                      QPoint(box(d, "spEndX")->value() - 1, box(d, "spEndY")->value() - 1));
        box(d, "spEndX")->setValue(3840);
        box(d, "spStartX")->setValue(1920);
        box(d, "spStartY")->setValue(0);
        box(d, "spEndY")->setValue(1080);
        d->findChild<QPushButton *>(confirm ? "btnConfrim" : "btnCannel")->click();
    });
    win->setPositionChange();
    QCOMPARE(shown, QRect(960, 540, 1920, 1080));
    if (confirm) {
        QCOMPARE(win->getWindowInfo().winRect, QRect(1920, 0, 1920, 1080));
        // The command carries inclusive corners: 1920 + 1920 - 1 = 3839 and 0 + 1080 - 1 = 1079.
        QCOMPARE(startingWith(takeSent(), "<move,"),
                 QStringList{"<move,1,2,0,1920,0,3839,1079,0,0,1920,1080,0>"});
    } else {
        QCOMPARE(win->getWindowInfo().winRect, QRect(960, 540, 1920, 1080));
        QVERIFY(takeSent().isEmpty());
    }
}

QTEST_MAIN(TestWinLocation)
#include "tst_winlocation.moc"
