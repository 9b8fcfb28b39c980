/*
 * Drives a YZK_MsgBox as a user would and checks its buttons, focus, results, layout and title
 * dragging. Each test puts a new box into the shared pointer and, except for the unarmed case,
 * fills it with setMsgBoxInfo. It then shows the box or runs it through execAnswered, whose
 * callback presses keys or buttons while the box is open. Child widgets are found by object name,
 * so renaming one in the box breaks these tests. The data functions feed rows to the tests of the
 * same name, and cleanup deletes the box after each row.
 */
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "model/globals.h"
#include "modalanswer.h"
#include "resources/resources.h"
#include "widgets/yzk_msgbox.h"

namespace {
// Held as int because the data columns are int and one default is -1; the enum's own | would give
// a flags object instead.
constexpr int Retry = QMessageBox::Retry;
constexpr int Yes = QMessageBox::Yes;
constexpr int Cancel = QMessageBox::Cancel;

// Gives null when the box has no push button of that name, and shownButtons uses the result at
// once, so the name must exist.
QPushButton *button(QDialog *box, const char *name)
{
    return box->findChild<QPushButton *>(QLatin1String(name));
}

// isVisibleTo tells whether a button would appear once the box is shown, so this works on a box
// that is still hidden. The names are tried in a fixed order, which the expected lists must
// follow: Retry, OK, Cancel.
QStringList shownButtons(QDialog *box)
{
    QStringList shown;
    for (const char *name : {"btnMsgRetry", "btnMsgComfirm", "btnMsgCancel"})
        if (button(box, name)->isVisibleTo(box))
            shown << QLatin1String(name);
    return shown;
}
} // namespace

class TestMsgBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void buttonsAndFocus_data();
    void buttonsAndFocus();
    void answers_data();
    void answers();
    void unarmedBox();
    void longMessageWraps();
    void titleBandDrags();

private:
    // Becomes null by itself when the box is destroyed, so cleanup never deletes the same box
    // twice.
    QPointer<YZK_MsgBox> box;
};

void TestMsgBox::initTestCase()
{
    initResources();
    // longMessageWraps compares exact pixel sizes such as 420 x 220, so the factor must not depend
    // on the machine's screen.
    Globals::setDPIFactorOverride(1.0);
}

void TestMsgBox::cleanup()
{
    delete box;
}

void TestMsgBox::buttonsAndFocus_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("armedFocus"); // focus given by setMsgBoxInfo; empty: none given
    // Serves both as the dialog's result and as the signal to expect: 1 means accepted, 0 means
    // rejected.
    QTest::addColumn<int>("enterResult");

    const QString ok = QStringLiteral("btnMsgComfirm");
    const QString cancel = QStringLiteral("btnMsgCancel");
    const QString retry = QStringLiteral("btnMsgRetry");

    QTest::newRow("notice: Yes, default Yes") << Yes << Yes << QStringList{ok} << ok << 1;
    // A default of -1 names no button and leaves the choice to the box. The rows that use it
    // expect Cancel first, then OK, then Retry, among the buttons shown.
    QTest::newRow("notice: Yes, default -1") << Yes << -1 << QStringList{ok} << ok << 1;
    QTest::newRow("question: Yes|Cancel, default Yes") << (Yes | Cancel) << Yes << QStringList{ok, cancel} << ok << 1;
    QTest::newRow("question: Yes|Cancel, default Cancel")
        << (Yes | Cancel) << Cancel << QStringList{ok, cancel} << cancel << 0;
    QTest::newRow("Cancel only") << Cancel << Cancel << QStringList{cancel} << cancel << 0;
    QTest::newRow("empty set shows OK") << 0 << 0 << QStringList{ok} << ok << 1;
    QTest::newRow("unknown bits only show OK") << int(QMessageBox::Ok) << int(QMessageBox::Ok) << QStringList{ok} << ok << 1;
    QTest::newRow("Retry alone, default -1") << Retry << -1 << QStringList{retry} << retry << 1;
    QTest::newRow("all three, default -1: Cancel wins")
        << (Retry | Yes | Cancel) << -1 << QStringList{retry, ok, cancel} << cancel << 0;
    QTest::newRow("Retry|Yes, default -1: OK over Retry") << (Retry | Yes) << -1 << QStringList{retry, ok} << ok << 1;
    // The default names a button that is not shown: no focus is given by the box itself, and the
    // only button takes it when the box becomes active.
    QTest::newRow("Yes shown, default Cancel") << Yes << Cancel << QStringList{ok} << QString() << 1;
}

void TestMsgBox::buttonsAndFocus()
{
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(QStringList, shown);
    QFETCH(QString, armedFocus);
    QFETCH(int, enterResult);

    box = new YZK_MsgBox;
    box->setMsgBoxInfo(QStringLiteral("Title"), QStringLiteral("Text"), buttons, defaultButton);
    QCOMPARE(shownButtons(box), shown);
    // While the box is hidden, its focusWidget() is the child that was given focus in advance,
    // which is how the default button can be checked before showing.
    QCOMPARE(box->focusWidget() ? box->focusWidget()->objectName() : QString(), armedFocus);

    QString focusedWhenShown;
    // The spies are attached before the box runs, so they also catch a second finish or a signal
    // that contradicts the result.
    QSignalSpy finished(box.data(), &QDialog::finished);
    QSignalSpy accepted(box.data(), &QDialog::accepted);
    QSignalSpy rejected(box.data(), &QDialog::rejected);
    const int result = execAnswered(box, [&focusedWhenShown](QDialog *) {
        focusedWhenShown = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        QTest::keyClick(keyTarget(), Qt::Key_Return);
    });
    // The row without an armed focus makes no claim about which widget has it, but Enter must
    // still give its result.
    if (!armedFocus.isEmpty())
        QCOMPARE(focusedWhenShown, armedFocus);
    QCOMPARE(result, enterResult);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), enterResult);
    QCOMPARE(accepted.count(), enterResult == 1 ? 1 : 0);
    QCOMPARE(rejected.count(), enterResult == 0 ? 1 : 0);
}

void TestMsgBox::answers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("Retry") << "btnMsgRetry" << 1;
    // Retry and OK both end with 1, so the result alone does not tell them apart.
    QTest::newRow("OK") << "btnMsgComfirm" << 1;
    QTest::newRow("Cancel") << "btnMsgCancel" << 0;
    QTest::newRow("title close button") << "btnExit" << 0;
    QTest::newRow("Esc") << "Esc" << 0;
}

void TestMsgBox::answers()
{
    QFETCH(QString, action);
    QFETCH(int, result);

    box = new YZK_MsgBox;
    // All three buttons are shown so that each row finds its target visible and can click it.
    box->setMsgBoxInfo(QStringLiteral("Title"), QStringLiteral("Question?"), Retry | Yes | Cancel, Yes);
    QSignalSpy finished(box.data(), &QDialog::finished);
    const int answer = execAnswered(box, [action](QDialog *dialog) {
        if (action == QLatin1String("Esc"))
            QTest::keyClick(keyTarget(), Qt::Key_Escape);
        else
            QTest::mouseClick(dialog->findChild<QPushButton *>(action), Qt::LeftButton);
    });
    QCOMPARE(answer, result);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!box->isVisible());
}

void TestMsgBox::unarmedBox()
{
    box = new YZK_MsgBox;
    QCOMPARE(shownButtons(box), QStringList());
    QVERIFY(button(box, "btnExit")->isVisibleTo(box));
    auto *image = box->findChild<QLabel *>(QStringLiteral("lblMsgImage"));
    auto *message = box->findChild<QLabel *>(QStringLiteral("lblMessage"));
    QCOMPARE(image->text(), QStringLiteral("LabelImage"));
    QVERIFY(image->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(message->text(), QStringLiteral("LabelMessage"));

    // Enter finds no button to press; the title bar's close button ends it with 0.
    bool openAfterEnter = false;
    const int result = execAnswered(box, [&openAfterEnter](QDialog *dialog) {
        QTest::keyClick(keyTarget(), Qt::Key_Return);
        // Noted while the box is still running, because it is hidden by the time execAnswered
        // returns.
        openAfterEnter = dialog->isVisible();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnExit")), Qt::LeftButton);
    });
    QVERIFY(openAfterEnter);
    QCOMPARE(result, 0);
}

void TestMsgBox::longMessageWraps()
{
    box = new YZK_MsgBox;
    // 38 characters repeated 30 times make 1140, far too many for one line in a box 420 pixels
    // wide.
    const QString text = QStringLiteral("The processor did not answer in time. ").repeated(30);
    box->setMsgBoxInfo(QStringLiteral("Warning"), text, Yes, Yes);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));

    auto *image = box->findChild<QLabel *>(QStringLiteral("lblMsgImage"));
    auto *message = box->findChild<QLabel *>(QStringLiteral("lblMessage"));
    QVERIFY(message->wordWrap());
    QCOMPARE(message->text(), text);
    QCOMPARE(image->size(), QSize(64, 64));
    QCOMPARE(image->pixmap(Qt::ReturnByValue).size(), QSize(64, 64));
    QCOMPARE(box->windowTitle(), QStringLiteral("Warning"));
    QCOMPARE(box->findChild<QLabel *>(QStringLiteral("TitleName"))->text(), QStringLiteral("Warning"));
    // The box keeps its skin size; the text wraps inside it rather than widening it.
    QCOMPARE(box->findChild<QWidget *>(QStringLiteral("BGMsgBox"))->size(), QSize(420, 220));
    QCOMPARE(box->size(), QSize(420, 220));
    QVERIFY(message->geometry().right() <= box->width());
}

void TestMsgBox::titleBandDrags()
{
    box = new YZK_MsgBox;
    box->setMsgBoxInfo(QStringLiteral("Title"), QStringLiteral("Text"), Yes, Yes);
    box->move(200, 150);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // Read back after showing, since the window manager may place the box elsewhere than 200, 150;
    // later positions are relative to this one.
    const QPoint start = box->pos();

    // Moves carry the held left button, as they do while the user drags.
    auto send = [this](QEvent::Type type, const QPoint &local, const QPoint &global) {
        // Qt reports no changed button for a move and no held button once the only one is
        // released, so the two values differ by event type.
        const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, local, global, b, held, Qt::NoModifier);
        // Delivered straight to the box at once, past its child widgets, so the local position
        // alone tells title strip from message area.
        QApplication::sendEvent(box, &e);
    };
    // A left press on the title strip drags the box with it.
    send(QEvent::MouseButtonPress, QPoint(100, 10), start + QPoint(100, 10));
    // The local point stays put because the box follows the pointer. Globally it goes from (100,
    // 10) to (160, 50), a shift of (60, 40).
    send(QEvent::MouseMove, QPoint(100, 10), start + QPoint(160, 50));
    send(QEvent::MouseButtonRelease, QPoint(160, 50), start + QPoint(160, 50));
    // The platform applies a window move asynchronously.
    QTRY_COMPARE(box->pos(), start + QPoint(60, 40));

    // A press on the message area does not.
    const QPoint moved = box->pos();
    send(QEvent::MouseButtonPress, QPoint(100, 120), moved + QPoint(100, 120));
    send(QEvent::MouseMove, QPoint(100, 120), moved + QPoint(200, 220));
    send(QEvent::MouseButtonRelease, QPoint(100, 120), moved + QPoint(200, 220));
    QCOMPARE(box->pos(), moved);
    // A drag on the title strip after it lands where that drag alone takes the box: the press
    // on the message area moved it neither at once nor later.
    send(QEvent::MouseButtonPress, QPoint(100, 10), moved + QPoint(100, 10));
    // From (100, 10) to (110, 15) is a shift of (10, 5); a late move left over from the message
    // area would spoil this sum.
    send(QEvent::MouseMove, QPoint(100, 10), moved + QPoint(110, 15));
    send(QEvent::MouseButtonRelease, QPoint(110, 15), moved + QPoint(110, 15));
    QTRY_COMPARE(box->pos(), moved + QPoint(10, 5));
}

QTEST_MAIN(TestMsgBox)
#include "tst_yzk_msgbox.moc"
