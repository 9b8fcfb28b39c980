// The operator's presses on the main window around a wall read's wait box, sent as the window
// system sends them: while the box stands, once the operator closed it, and just after the read
// ended. Each press acts (what it sends reaches the processor) or the operator is told why not;
// none does nothing silently.
#include "tests/app/wallreadkit.h"
#include "link/commandlayer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <algorithm>

class tst_PressUnderBox : public QObject, private WallReadKit
{
    Q_OBJECT

public:
    enum Press { OtherWall, Lan, Discon, Resolution };
    Q_ENUM(Press)
    enum Moment { BoxStanding, BoxClosedByOperator, ReadJustEnded };
    Q_ENUM(Moment)

private slots:
    void initTestCase() { prepareApplication(); }
    void init() { QVERIFY(startTwoWalls()); }
    void cleanup() { QVERIFY(tearDownChecked()); }

    void pressActsOrIsTold_data();
    void pressActsOrIsTold();

private:
    // VideoWall 2 pressed, its read brought to `moment`; true when it stands there.
    bool bringReadTo(Moment moment);
    // A left click on the control named `name`, as the window system delivers it to the main window.
    void clickAsThePlatform(const QString &name);
    void press(Press p);
    // What shows that the press acted: its datagram at the fake, or (Discon, which sends nothing)
    // the link given up.
    bool acted(Press p) const;

    bool held = false;
};

Q_DECLARE_METATYPE(tst_PressUnderBox::Press)
Q_DECLARE_METATYPE(tst_PressUnderBox::Moment)

bool tst_PressUnderBox::bringReadTo(Moment moment)
{
    if (!buildSuperWindow())
        return false;
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    if (!waitForSyncEnd())
        return false;
    finished = 0;
    if (moment == ReadJustEnded) {
        pressWall(1);
        return waitForSyncEnd() && QTest::qWaitFor([] { return !readRunning(); }, 60000);
    }
    // The read's answers wait at the fake: its box stands until they are released.
    held = true;
    device->holdAnswersFrom("<webget,websplitnum", 1);
    pressWall(1);
    if (!QTest::qWaitFor([this] { return device->heldFrames() > 0 && readRunning(); }, 60000))
        return false;
    if (moment == BoxClosedByOperator) {
        HeldWallRead::waitBox()->findChild<QAbstractButton *>(QStringLiteral("btnExit"))->click();
        return QTest::qWaitFor([] { return !readRunning(); }, 60000);
    }
    return true;
}

void tst_PressUnderBox::clickAsThePlatform(const QString &name)
{
    // The tool bar's page that holds it comes forward first, as the operator would bring it.
    auto *target = w->findChild<QWidget *>(name);
    QVERIFY2(target, qPrintable(name));
    for (QWidget *page = target; page && page->parentWidget(); page = page->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()); tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    // A strip built anew shows its buttons once the events before it are handled.
    QVERIFY2(QTest::qWaitFor([&] { return (target = w->findChild<QWidget *>(name)) && target->isVisible(); }, 20000),
             qPrintable(name + QStringLiteral(" is not shown")));
    const QPoint at = target->mapTo(w, target->rect().center());
    QWidget *hit = w->childAt(at);
    QVERIFY2(hit && (hit == target || target->isAncestorOf(hit)),
             qPrintable(name + QStringLiteral(" is not under its own centre")));
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void tst_PressUnderBox::press(Press p)
{
    switch (p) {
    case OtherWall:
        clickAsThePlatform(QStringLiteral("splice_0"));
        return;
    case Lan:
        clickAsThePlatform(QStringLiteral("btnNetwork"));
        return;
    case Discon:
        clickAsThePlatform(QStringLiteral("btnDisconnect"));
        return;
    case Resolution: {
        // The click opens the list; the next row is taken from it by the keyboard.
        auto *box = w->findChild<QComboBox *>(QStringLiteral("cmbResolution"));
        QVERIFY(box->count() > 1);
        clickAsThePlatform(box->objectName());
        QWidget *list = box->view()->window();
        if (!list->isVisible())
            return; // the press opened nothing
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QTest::keyClick(list->windowHandle(), box->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(list->windowHandle(), Qt::Key_Return);
        return;
    }
    }
}

bool tst_PressUnderBox::acted(Press p) const
{
    QString datagram;
    switch (p) {
    case OtherWall:
        datagram = QStringLiteral("<load,current,0>");
        break;
    case Lan:
        datagram = QStringLiteral("<get,controlsys,sysstate,");
        break;
    case Discon:
        return Commandlayer::getLinkState() == LinkDisconnected;
    case Resolution:
        datagram = QStringLiteral("<config,screen,size,");
        break;
    }
    const QStringList c = device->commands();
    return std::any_of(c.begin(), c.end(), [&datagram](const QString &t) { return t.startsWith(datagram); });
}

void tst_PressUnderBox::pressActsOrIsTold_data()
{
    QTest::addColumn<Press>("pressed");
    QTest::addColumn<Moment>("moment");
    const QMetaEnum presses = QMetaEnum::fromType<Press>();
    const QMetaEnum moments = QMetaEnum::fromType<Moment>();
    for (int m = 0; m < moments.keyCount(); ++m)
        for (int p = 0; p < presses.keyCount(); ++p)
            QTest::addRow("%s, %s", presses.key(p), moments.key(m))
                << Press(presses.value(p)) << Moment(moments.value(m));
}

void tst_PressUnderBox::pressActsOrIsTold()
{
    QFETCH(Press, pressed);
    QFETCH(Moment, moment);
    held = false;
    QVERIFY(bringReadTo(moment));
    QCOMPARE(readRunning(), moment == BoxStanding);

    device->clearCommands();
    watch->clear();
    press(pressed);
    if (QTest::currentTestFailed())
        return;
    // What the press sent may wait behind the read's queries: the read's answers go on.
    if (held)
        device->releaseAnswers();
    const bool told = QTest::qWaitFor([&] { return acted(pressed) || !watch->messages.isEmpty(); }, 60000);
    QVERIFY2(told, "the press did nothing and nobody was told");
    // Told, it says why; acting, it tells nothing.
    if (!acted(pressed))
        QVERIFY2(!watch->messages.value(0).trimmed().isEmpty(), "an empty box");
}

QTEST_MAIN(tst_PressUnderBox)
#include "tst_pressunderbox.moc"
