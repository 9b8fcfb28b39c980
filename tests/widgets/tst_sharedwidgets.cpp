/*
 * Drives the shared widgets one by one with signals, clicks and hand-made mouse events, and checks
 * the state they end in. Events are sent straight to the widget and are handled before the call
 * returns, so most checks can follow at once without waiting. The two tests that close the wait
 * box run it through execAnswered() with a function that brings about the closing. The scroll
 * tests share a small fixture that turns a drag into a press and a row of moves and reads the
 * scroll position from a child's x.
 */
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "model/globals.h"
#include "modalanswer.h"
#include "resources/resources.h"
#include "widgets/button.h"
#include "widgets/qpushbuttonedit.h"
#include "widgets/scrollmodewidget.h"
#include "widgets/tabwidget.h"
#include "widgets/yzkspinbox.h"
#include "widgets/yzkwaiting.h"

namespace {
// A finished-sync signal as the main window has it.
class SyncSource : public QObject
{
    Q_OBJECT
signals:
    void sgn_finishSyncDevInfo();
};

// The wall-button strip with one child to watch, shown so that scrolling takes effect.
struct Strip {
    // Declared first because members are initialised in this order and the strip needs its parent.
    // The strip and its content are children, so they are deleted along with this widget.
    QWidget top;
    ScrollModeWidget *strip = new ScrollModeWidget(&top);
    QWidget *content = new QWidget(strip);
    Strip()
    {
        top.resize(600, 100);
        strip->setGeometry(0, 0, 600, 100);
        // Twice as wide as the strip, which leaves 600 pixels to scroll.
        content->setGeometry(0, 0, 1200, 80);
        top.show();
    }
    // Button and held buttons differ by event, as in Qt's own events: a move names no button but
    // has the left one held, a release names the left one with none held any more.
    void mouse(QEvent::Type type, int x, int y = 50)
    {
        const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(x, y), strip->mapToGlobal(QPoint(x, y)), b, held, Qt::NoModifier);
        QApplication::sendEvent(strip, &e);
    }
    // One drag: press at x, then one move event per step of dx.
    void drag(int x, int steps, int dx)
    {
        // No release follows, so the caller can go on moving or let go itself. drag(400, 10, -25)
        // ends at x = 150 with the button still down.
        mouse(QEvent::MouseButtonPress, x);
        for (int i = 1; i <= steps; ++i)
            mouse(QEvent::MouseMove, x + i * dx);
    }
    // Zero at the start and negative once the content is scrolled to the left.
    int offset() const { return content->x(); }
};

// A double click as the platform delivers it: press, release, double-click, release.
void doubleClick(QWidget *w, Qt::MouseButton button)
{
    const QPoint pos = w->rect().center();
    // Qt delivers the second press as a double-click event in place of a press, so the list holds
    // only one press.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}
} // namespace

class TestSharedWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void spinBoxEditHasNoFrame();
    void waitBoxArmed();
    void waitBoxClosedBySyncEnd();
    void waitBoxClosedByTitleButton();
    void buttonEditDoubleClicks();
    void scrollStripFollowsDrag();
    void scrollStripSnapsBack_data();
    void scrollStripSnapsBack();
    void enteringReportsMouseState();
};

void TestSharedWidgets::initTestCase()
{
    initResources();
    // Stays in force for all tests here, so pixel sizes are compared at one known factor.
    Globals::setDPIFactorOverride(1.0);
}

void TestSharedWidgets::spinBoxEditHasNoFrame()
{
    YZKSpinBox spin;
    QLineEdit *edit = spin.findChild<QLineEdit *>();
    QVERIFY(edit);
    QCOMPARE(edit->parent(), &spin);
    QCOMPARE(edit->styleSheet(), QStringLiteral("border:none;padding:0px;margin:0px;"));
    // The skin addresses it by its own class name.
    spin.setStyleSheet(QStringLiteral("YZKSpinBox{qproperty-maximum:7;}"));
    // Values given as qproperty- are applied when a widget is polished, and this one is never
    // shown, so polishing is asked for. A maximum of 7 proves that the selector matched.
    spin.ensurePolished();
    QCOMPARE(spin.maximum(), 7);
    spin.setValue(5);
    QCOMPARE(edit->text(), QStringLiteral("5"));
}

void TestSharedWidgets::waitBoxArmed()
{
    YZKWaiting wait;
    QVERIFY(wait.windowFlags() & Qt::FramelessWindowHint);
    auto *bar = wait.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    // With minimum and maximum both 0, QProgressBar shows a busy indicator instead of a
    // percentage.
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 0);
    auto *title = wait.findChild<QLabel *>(QStringLiteral("TitleName"));
    QCOMPARE(title->text(), QString::fromUtf8("稍等"));
    wait.setWaitText(QStringLiteral("Import to machine!!!"));
    QCOMPARE(title->text(), QStringLiteral("Import to machine!!!"));
    // What is waited for shows under the bar once told, and goes when emptied.
    auto *detail = wait.findChild<QLabel *>(QStringLiteral("WaitDetail"));
    // The box itself is not shown, so isVisible() would be false in either case; isHidden() tells
    // whether the label itself is hidden.
    QVERIFY(detail->isHidden());
    wait.setWaitDetail(QStringLiteral("Reading VideoWall 1"));
    QVERIFY(!detail->isHidden());
    QCOMPARE(wait.waitDetail(), QStringLiteral("Reading VideoWall 1"));
    wait.setWaitDetail(QString());
    QVERIFY(detail->isHidden());
}

void TestSharedWidgets::waitBoxClosedBySyncEnd()
{
    SyncSource sync;
    auto *wait = new YZKWaiting;
    wait->setModal(true);
    // Closing a visible dialog rejects it, hence the Rejected result below.
    connect(&sync, &SyncSource::sgn_finishSyncDevInfo, wait, &QWidget::close);
    const int result = execAnswered(wait, [&sync](QDialog *) { emit sync.sgn_finishSyncDevInfo(); });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!wait->isVisible());
    // The box has no parent that would delete it.
    delete wait;
}

void TestSharedWidgets::waitBoxClosedByTitleButton()
{
    auto *wait = new YZKWaiting;
    // Here the box is closed from inside, by a click on its own button, and must end with the same
    // result as when closed from outside.
    const int result = execAnswered(wait, [](QDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnExit")), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    delete wait;
}

void TestSharedWidgets::buttonEditDoubleClicks()
{
    QPushButtonEdit button;
    button.resize(80, 30);
    button.show();
    QSignalSpy clicked(&button, &QPushButton::clicked);

    doubleClick(&button, Qt::LeftButton);
    QCOMPARE(button.curExpandEditState(), false);
    QCOMPARE(clicked.count(), 1); // the second press of the double click is swallowed

    // Only the right button's double click switches the edit state on, and it adds no click to the
    // one counted before.
    doubleClick(&button, Qt::RightButton);
    QCOMPARE(button.curExpandEditState(), true);
    QCOMPARE(clicked.count(), 1);

    button.setExpandEditState(false);
    QCOMPARE(button.curExpandEditState(), false);
}

void TestSharedWidgets::scrollStripFollowsDrag()
{
    Strip s;
    // Ten moves leftwards: 40 pixels, whatever the distance of each move.
    s.drag(400, 10, -25);
    // Each move to the left scrolls 4 pixels, so the 10 moves give 40 although the mouse travelled
    // 250.
    QCOMPARE(s.offset(), -40);
    // Back rightwards 4 pixels per move until the start, then no further.
    for (int i = 1; i <= 12; ++i)
        s.mouse(QEvent::MouseMove, 150 + i * 30);
    // The first 10 of the 12 moves bring the 40 pixels back; the last two must not push the
    // content past its start.
    QCOMPARE(s.offset(), 0);

    // A move that keeps x also scrolls back while something is scrolled.
    s.drag(400, 3, -1);
    // Three moves of 4 pixels, though the mouse moved only 3 pixels in all, to x = 397.
    QCOMPARE(s.offset(), -12);
    // Same x as the last move and only y differs: the strip treats it like a move to the right,
    // from -12 to -8.
    s.mouse(QEvent::MouseMove, 397, 10);
    QCOMPARE(s.offset(), -8);
    s.mouse(QEvent::MouseButtonRelease, 397);
    QCOMPARE(s.offset(), -8);
}

// The two rows stand on either side of the limit: 76 moves of 4 pixels make 304 and return to 0 on
// release, 75 make exactly 300 and stay.
void TestSharedWidgets::scrollStripSnapsBack_data()
{
    QTest::addColumn<int>("leftMoves");
    QTest::addColumn<int>("afterRelease");
    QTest::newRow("304 scrolled snaps back") << 76 << 0;
    QTest::newRow("300 scrolled stays") << 75 << -300;
}

void TestSharedWidgets::scrollStripSnapsBack()
{
    QFETCH(int, leftMoves);
    QFETCH(int, afterRelease);
    Strip s;
    // Starting at 590 with steps of 7 keeps even the longer drag inside the strip: 590 - 76 * 7 =
    // 58.
    s.drag(590, leftMoves, -7);
    QCOMPARE(s.offset(), -4 * leftMoves);
    // Released where the last move ended, so any change of the offset comes from the release
    // alone.
    s.mouse(QEvent::MouseButtonRelease, 590 - 7 * leftMoves);
    QCOMPARE(s.offset(), afterRelease);
}

void TestSharedWidgets::enteringReportsMouseState()
{
    BUTTON button;
    QCOMPARE(button.minimumSize(), QSize(12, 12));
    QCOMPARE(button.maximumSize(), QSize(12, 12));
    button.show();
    QCOMPARE(button.size(), QSize(12, 12));

    TabWidget tabs;
    QSignalSpy buttonState(&button, &BUTTON::setMouseState);
    QSignalSpy tabState(&tabs, &TabWidget::setMouseState);
    QEvent enter(QEvent::Enter);
    // Sent by hand, so the test does not depend on where the real mouse pointer is. Each widget
    // must report it exactly once.
    QApplication::sendEvent(&button, &enter);
    QApplication::sendEvent(&tabs, &enter);
    QCOMPARE(buttonState.count(), 1);
    QCOMPARE(tabState.count(), 1);
}

QTEST_MAIN(TestSharedWidgets)
#include "tst_sharedwidgets.moc"
