/*
 * Exercises the main window by sending it mouse events and button clicks, then reading back its
 * geometry, cursor, window state and form widgets. The edge-zone and logo-width tables call
 * WindowChrome functions with plain numbers and need no window; the remaining tests build their
 * own ShownWindow, so window state does not carry over from one row to the next. Mouse input
 * passes through send, which delivers an event synchronously, so its handlers have run when the
 * next check reads the window. The Globals fields are static and outlive a window; tests that
 * depend on one set it themselves and then call showMainWindowInit to apply it.
 */
#include <QTest>

#include "app/windowchrome.h"
#include "tests/app/boxwatcher.h"
#include "tests/app/shownwindow.h"
#include "tests/support/tempprogramroot.h"
#include "ui_appproject.h"

#include <QButtonGroup>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>

// The frameless main window's own frame: edge zones and cursors, dragging by the title and tab
// rows, maximise, the title-bar buttons, the canvas-only view and the per-show logos.
class tst_Chrome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void edgeZone_data();
    void edgeZone();
    void logoWidth_data();
    void logoWidth();

    void pressBandDrags_data();
    void pressBandDrags();
    void edgePressNeitherMovesNorResizes();
    void maximisedWindowStaysPut();
    void releaseAndLeaveResetTheCursor();
    void doubleClickTogglesInTitleOnly();
    void maximiseButtonLeavesOtherStatesAlone();
    void exitAsksFirst_data();
    void exitAsksFirst();
    void canvasOnlyViewAndBack();
    void leftMenuScrollsUp();
    void toolButtonIcons();
    void pageLogos_data();
    void pageLogos();
    void logoTypes_data();
    void logoTypes();
    void spliceCtrlAndScreenMark();

private:
    static Ui::Appproject *form(const Appproject &w) { return w.ui; }
    // Called from the setup callback handed to ShownWindow. A failing QVERIFY here leaves only
    // this helper: the test is marked as failed, but the caller carries on.
    static void saveLogo(const TempProgramRoot &root, QSize size)
    {
        // QImage::save does not create missing folders, so Theme has to exist before the picture
        // is written.
        QDir().mkpath(root.filePath(QStringLiteral("Theme")));
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(root.filePath(QStringLiteral("Theme/logo.png"))));
    }

    // button is the one that changed and buttons the ones held after the event, so a release
    // passes LeftButton and NoButton. The default global of (-1, -1) means "work it out from the
    // window's position", so a real screen point of (-1, -1) cannot be passed.
    static void send(QWidget &w, QEvent::Type type, QPoint local, Qt::MouseButton button,
                     Qt::MouseButtons buttons, QPoint global = QPoint(-1, -1))
    {
        if (global == QPoint(-1, -1))
            global = w.pos() + local;
        QMouseEvent e(type, local, local, global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    static void hover(QWidget &w, QPoint local) { send(w, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton); }
    // Press at a point, drag the mouse by delta, release.
    static void drag(QWidget &w, QPoint local, QPoint delta)
    {
        // Taken once, before the window can move. With the window at (100, 100), a press at local
        // (500, 20) is global (600, 120), and a delta of (40, 25) ends at (640, 145). Left to
        // send's default, the release would add the moved position (140, 125) to local (540, 45)
        // and report (680, 170) instead.
        const QPoint global = w.pos() + local;
        send(w, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton, global);
        send(w, QEvent::MouseMove, local + delta, Qt::NoButton, Qt::LeftButton, global + delta);
        send(w, QEvent::MouseButtonRelease, local + delta, Qt::LeftButton, Qt::NoButton, global + delta);
    }
    // A real double click arrives as press, release, double click, release. The first pair is left
    // out, so a change of state comes from the double-click event or the release after it, not
    // from an ordinary press.
    static void doubleClick(QWidget &w, QPoint local)
    {
        send(w, QEvent::MouseButtonDblClick, local, Qt::LeftButton, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
    }

};

void tst_Chrome::initTestCase()
{
    // Tests close their windows as they go; without this, closing the last one would ask the
    // application to quit while later tests still wait on its event loop.
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_Chrome::edgeZone_data()
{
    QTest::addColumn<QPoint>("point");
    // Zones are numbered row by row from the top left, 0 to 8, with 4 for the inside. The test
    // casts the enum to int, so this table also fixes the order of its values.
    QTest::addColumn<int>("zone");
    // A 200 x 100 window with 6-pixel edges.
    QTest::newRow("top-left corner") << QPoint(6, 6) << 0;
    // The two sides are not symmetric: coordinates 0 to 6 belong to the left or top edge, while on
    // the far side 200 - 6 = 194 is still inside and 195 is the first edge column. For the height
    // of 100 the same rule makes 94 inside and 95 edge.
    QTest::newRow("top, first inner column") << QPoint(7, 6) << 1;
    QTest::newRow("top, last inner column") << QPoint(194, 0) << 1;
    QTest::newRow("top-right corner") << QPoint(195, 6) << 2;
    QTest::newRow("left, first inner row") << QPoint(0, 7) << 3;
    QTest::newRow("left, last inner row") << QPoint(6, 94) << 3;
    QTest::newRow("inside, first point") << QPoint(7, 7) << 4;
    QTest::newRow("inside, last point") << QPoint(194, 94) << 4;
    QTest::newRow("right") << QPoint(195, 50) << 5;
    QTest::newRow("bottom-left corner") << QPoint(6, 95) << 6;
    QTest::newRow("bottom") << QPoint(100, 99) << 7;
    QTest::newRow("bottom-right corner") << QPoint(199, 99) << 8;
}

void tst_Chrome::edgeZone()
{
    QFETCH(QPoint, point);
    QFETCH(int, zone);
    QCOMPARE(int(WindowChrome::edgeZone(point, QSize(200, 100), 6)), zone);
}

void tst_Chrome::logoWidth_data()
{
    // The rows sit on both sides of each step: below 900 gives 100, 900 to 1024 gives 160, 1025 to
    // 1280 gives 200, and wider screens give 300.
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("width");
    QTest::newRow("899") << 899 << 100;
    QTest::newRow("900") << 900 << 160;
    QTest::newRow("1024") << 1024 << 160;
    QTest::newRow("1025") << 1025 << 200;
    QTest::newRow("1280") << 1280 << 200;
    QTest::newRow("1281") << 1281 << 300;
    QTest::newRow("1920") << 1920 << 300;
}

void tst_Chrome::logoWidth()
{
    QFETCH(int, screenWidth);
    QFETCH(int, width);
    QCOMPARE(WindowChrome::logoWidth(screenWidth), width);
}

void tst_Chrome::pressBandDrags_data()
{
    // y counts from the top of the window; the band that drags ends with row 60.
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("moves");
    QTest::newRow("title bar") << 20 << true;
    QTest::newRow("last row of the tab band") << 60 << true;
    QTest::newRow("first row below the band") << 61 << false;
    QTest::newRow("deep in the window") << 400 << false;
}

void tst_Chrome::pressBandDrags()
{
    QFETCH(int, y);
    QFETCH(bool, moves);
    ShownWindow win;
    Appproject &w = win.w();
    const QPoint before = w.pos();
    const QSize size = w.size();

    // x = 500 is far from the side edges, and hovering first settles locationStyle, so the press
    // that follows is judged as an inside press and only y decides whether it drags.
    hover(w, QPoint(500, y));
    QCOMPARE(w.locationStyle, LocationInside);
    drag(w, QPoint(500, y), QPoint(40, 25));

    // The window system may carry out a move a little later, so the moving case waits for the new
    // position.
    if (moves)
        QTRY_COMPARE(w.pos(), before + QPoint(40, 25));
    else
        QCOMPARE(w.pos(), before);
    QCOMPARE(w.size(), size);
    QVERIFY(!w.mousePressed);
}

void tst_Chrome::edgePressNeitherMovesNorResizes()
{
    ShownWindow win;
    Appproject &w = win.w();
    // The whole rectangle is compared, so one check catches a move as well as a resize.
    const QRect before = w.geometry();

    // Hovering the left edge changes the cursor only.
    hover(w, QPoint(3, 30));
    QCOMPARE(w.locationStyle, LocationLeft);
    QCOMPARE(w.cursor().shape(), Qt::SizeHorCursor);
    QCOMPARE(w.geometry(), before);

    // Row 30 lies in the band that drags, so only x = 3, on the left edge, keeps the window in
    // place: the edge zone wins over the band.
    drag(w, QPoint(3, 30), QPoint(-50, 20));
    QCOMPARE(w.geometry(), before);

    // The last pixel is at width - 1 and height - 1. These hovers visit the bottom-right corner,
    // the top, the top-right corner and then the inside, which shows that a plain move is enough
    // to bring the arrow back.
    hover(w, QPoint(w.width() - 1, w.height() - 1));
    QCOMPARE(w.cursor().shape(), Qt::SizeFDiagCursor);
    hover(w, QPoint(w.width() / 2, 2));
    QCOMPARE(w.cursor().shape(), Qt::SizeVerCursor);
    hover(w, QPoint(w.width() - 2, 2));
    QCOMPARE(w.cursor().shape(), Qt::SizeBDiagCursor);
    hover(w, QPoint(w.width() / 2, 300));
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
}

void tst_Chrome::maximisedWindowStaysPut()
{
    ShownWindow win;
    Appproject &w = win.w();
    // Has to come before maximising: a maximised window does not update its zone on hover, and the
    // checks at the end expect the inside zone set here.
    hover(w, QPoint(500, 20));
    w.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(w.windowState() & Qt::WindowMaximized);
    // Read after maximising, as that changes the position itself. The drag below starts from a
    // point that does move a normal window.
    const QPoint before = w.pos();

    drag(w, QPoint(500, 20), QPoint(40, 25));
    QCOMPARE(w.pos(), before);

    // Hovering an edge of a maximised window keeps zone and cursor as they were.
    hover(w, QPoint(2, 300));
    QCOMPARE(w.locationStyle, LocationInside);
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
}

void tst_Chrome::releaseAndLeaveResetTheCursor()
{
    ShownWindow win;
    Appproject &w = win.w();

    hover(w, QPoint(2, 300));
    // An edge press still sets mousePressed although it drags nothing; the release must clear it
    // and reset the cursor even though the pointer is still on the edge.
    send(w, QEvent::MouseButtonPress, QPoint(2, 300), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(w.mousePressed);
    send(w, QEvent::MouseButtonRelease, QPoint(2, 300), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!w.mousePressed);
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);

    // The release left the arrow cursor, so the edge is hovered again to give the leave event
    // something to reset.
    hover(w, QPoint(2, 300));
    QCOMPARE(w.cursor().shape(), Qt::SizeHorCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(w.locationStyle, LocationInside);

    // Entering the title-bar buttons drops the edge cursor as well.
    hover(w, QPoint(2, 300));
    QEvent enter(QEvent::Enter);
    // The event goes to the button, yet it is the window's own cursor and zone that must change.
    QApplication::sendEvent(form(w)->btnExit, &enter);
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(w.locationStyle, LocationInside);

    // The right button only logs.
    send(w, QEvent::MouseButtonPress, QPoint(500, 20), Qt::RightButton, Qt::RightButton);
    QVERIFY(!w.mousePressed);
}

void tst_Chrome::doubleClickTogglesInTitleOnly()
{
    ShownWindow win;
    Appproject &w = win.w();

    // The title area for double clicks ends at row 35, well short of the band for dragging, which
    // reaches row 60.
    doubleClick(w, QPoint(500, 36));
    QCOMPARE(w.windowState(), Qt::WindowNoState);

    doubleClick(w, QPoint(500, 35));
    QTRY_COMPARE(w.windowState(), Qt::WindowMaximized);
    doubleClick(w, QPoint(500, 35));
    QTRY_COMPARE(w.windowState(), Qt::WindowNoState);
}

void tst_Chrome::maximiseButtonLeavesOtherStatesAlone()
{
    ShownWindow win;
    Appproject &w = win.w();

    form(w)->btnMaximize->click();
    QTRY_COMPARE(w.windowState(), Qt::WindowMaximized);
    form(w)->btnMaximize->click();
    QTRY_COMPARE(w.windowState(), Qt::WindowNoState);

    // The slot toggles only between the plain normal and plain maximised states. Full screen is
    // left alone, and so is maximised combined with minimised, although the maximised flag is set
    // in it.
    w.setWindowState(Qt::WindowFullScreen);
    w.on_btnMaximize_clicked();
    QCOMPARE(w.windowState(), Qt::WindowFullScreen);
    w.setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    w.on_btnMaximize_clicked();
    QCOMPARE(w.windowState(), Qt::WindowMaximized | Qt::WindowMinimized);

    // Clears the combined state first, so that minimised is the only flag left to compare.
    w.setWindowState(Qt::WindowNoState);
    form(w)->btnMinimize->click();
    QCOMPARE(w.windowState(), Qt::WindowMinimized);
}

void tst_Chrome::exitAsksFirst_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cancelled") << false;
    QTest::newRow("confirmed") << true;
}

void tst_Chrome::exitAsksFirst()
{
    QFETCH(bool, confirm);
    ShownWindow win;
    Appproject &w = win.w();
    // Must exist before the click: the box opens and is answered while click() runs, and the
    // checks follow directly after it.
    BoxWatcher boxes(confirm);

    form(w)->btnExit->click();
    QCOMPARE(boxes.boxes, QStringList{QStringLiteral("Warning | Are you sure you want to exit the software?")});
    QCOMPARE(w.isVisible(), !confirm);
    // Closing runs the close routine: the link threads are stopped.
    QCOMPARE(w.linkStopped, confirm);
}

void tst_Chrome::canvasOnlyViewAndBack()
{
    ShownWindow win;
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    // Set by hand so that the click has something to clear. The window state is remembered because
    // this view only hides and shows widgets, despite the button's name.
    w.monitorSpaceShown = true;
    const Qt::WindowStates state = w.windowState();

    ui->btnFullScreen->show();
    ui->btnFullScreen->click();
    QVERIFY(!w.monitorSpaceShown);
    // isHidden tells whether the widget itself was hidden, whatever its parents' visibility, so
    // these checks do not depend on which container holds it.
    QVERIFY(ui->MainMenuArea->isHidden());
    QVERIFY(ui->LeftTreeMenu->isHidden());
    QVERIFY(ui->btnFullScreen->isHidden());
    QVERIFY(!ui->btnExFullScreen->isHidden());
    QVERIFY(!ui->btnShowMonitSpace->isHidden());
    QCOMPARE(w.windowState(), state);

    ui->btnExFullScreen->click();
    QVERIFY(!ui->MainMenuArea->isHidden());
    QVERIFY(!ui->LeftTreeMenu->isHidden());
    QVERIFY(!ui->btnFullScreen->isHidden());
    QVERIFY(ui->btnExFullScreen->isHidden());
    QVERIFY(ui->btnShowMonitSpace->isHidden());
    QCOMPARE(w.windowState(), state);
}

void tst_Chrome::leftMenuScrollsUp()
{
    ShownWindow win;
    Appproject &w = win.w();
    const int x = form(w)->leftMenu->x();
    // The slot is called directly, so the scroll bar's range plays no part. The menu's y is the
    // negated slider value, 40 giving -40, and x must not change.
    w.on_vScrolLeftMenu_sliderMoved(40);
    QCOMPARE(form(w)->leftMenu->pos(), QPoint(x, -40));
    w.on_vScrolLeftMenu_sliderMoved(0);
    QCOMPARE(form(w)->leftMenu->pos(), QPoint(x, 0));
}

void tst_Chrome::toolButtonIcons()
{
    ShownWindow win;
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);

    for (QToolButton *b : {ui->btnSerialport, ui->btnNewWindow, ui->btnModifyMode, ui->btnThroughFog, ui->btnAbout}) {
        QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
        QCOMPARE(b->iconSize(), QSize(60, 40));
        // The minimum size must at least hold the 60 x 40 icon.
        QVERIFY(b->minimumWidth() >= 60 && b->minimumHeight() >= 40);
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    // The refresh button wears the clear picture and the new-window button the refresh one.
    QCOMPARE(ui->btnRefresh->icon().pixmap(60, 40).toImage(),
             QIcon(QStringLiteral(":/image/image/btnClear.png")).pixmap(60, 40).toImage());
    // Icons and pixmaps have no comparison by content, so both are rendered at the same size and
    // compared as images.
    QCOMPARE(ui->btnNewWindow->icon().pixmap(60, 40).toImage(),
             QIcon(QStringLiteral(":/image/image/btnRefresh.png")).pixmap(60, 40).toImage());

    // Lock and unlock exclude each other, unlock first.
    QVERIFY(ui->btnAllWinLock->isCheckable() && ui->btnAllWinUnlock->isCheckable());
    QVERIFY(ui->btnAllWinUnlock->isChecked());
    // The null check matters: two buttons without a group would both return null and compare as
    // equal.
    QVERIFY(ui->btnAllWinLock->group() && ui->btnAllWinLock->group() == ui->btnAllWinUnlock->group());
    QVERIFY(ui->btnAllWinLock->group()->exclusive());
}

void tst_Chrome::pageLogos_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::newRow("no picture") << false;
    QTest::newRow("picture") << true;
}

void tst_Chrome::pageLogos()
{
    QFETCH(bool, withPicture);
    ShownWindow win(1, [withPicture](const TempProgramRoot &root) {
        if (withPicture)
            saveLogo(root, QSize(600, 160));
    });
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);

    // The expected size depends on the screen the test runs on. A 1920-pixel screen allows 300 x
    // 80, which the picture fills exactly; a 1024-pixel one allows a width of 160, giving 160 x
    // 42.
    const int logoWidth = WindowChrome::logoWidth(QGuiApplication::primaryScreen()->geometry().width());
    // 600 x 160 kept in proportion within logoWidth x 80.
    const QSize expected = QSize(600, 160).scaled(logoWidth, 80, Qt::KeepAspectRatio);
    for (QLabel *logo : {ui->logo_1, ui->logo_2, ui->logo_3, ui->logo_4}) {
        // ReturnByValue gives a null pixmap for a label without one, so the case with no picture
        // needs no pointer check.
        const QPixmap pixmap = logo->pixmap(Qt::ReturnByValue);
        if (withPicture)
            QCOMPARE(pixmap.size(), expected);
        else
            QVERIFY(pixmap.isNull());
    }
    QVERIFY(ui->logo->isHidden());
}

void tst_Chrome::logoTypes_data()
{
    // An empty style marks the row where a pixmap is expected in place of a style sheet. wide
    // stands for a minimum window width of 1300.
    QTest::addColumn<int>("logoType");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<bool>("fog");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("aboutEnabled");
    QTest::addColumn<bool>("fogShown");
    QTest::addColumn<bool>("wide");

    const QString logo = QStringLiteral("image: url(:/image/image/logo.png);");
    const QString velmorin = QStringLiteral("image: url(:/image/image/velmorin.png);");
    // Type 2 is the one that takes up the picture; type 0 keeps the built-in logo even with a
    // picture present. The fog flag alone does not show the fog button, as types 0 to 2 keep it
    // hidden with the flag on. A type of 9 gives the same result as 0 and 1.
    QTest::newRow("0") << 0 << true << true << logo << true << false << false;
    QTest::newRow("1") << 1 << false << true << logo << true << false << false;
    // The picture goes in as a pixmap; the style sheet is not touched.
    QTest::newRow("2 with picture") << 2 << true << true << QString() << false << false << false;
    QTest::newRow("2 without picture") << 2 << false << true << logo << true << false << false;
    QTest::newRow("3 with fog") << 3 << false << true << velmorin << true << true << true;
    QTest::newRow("3 without fog") << 3 << false << false << velmorin << true << false << true;
    QTest::newRow("4") << 4 << false << true << logo << false << true << true;
    QTest::newRow("out of range") << 9 << false << true << logo << true << false << false;
}

void tst_Chrome::logoTypes()
{
    QFETCH(int, logoType);
    QFETCH(bool, withPicture);
    QFETCH(bool, fog);
    QFETCH(QString, style);
    QFETCH(bool, aboutEnabled);
    QFETCH(bool, fogShown);
    QFETCH(bool, wide);
    ShownWindow win(1, [withPicture](const TempProgramRoot &root) {
        if (withPicture)
            saveLogo(root, QSize(300, 80));
    });
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    // The window already stands, so the new values take effect only through the explicit
    // showMainWindowInit call below.
    Globals::logoType = logoType;
    Globals::velThroughFog = fog;
    w.showMainWindowInit();

    if (style.isEmpty())
        QVERIFY(!ui->logo->pixmap(Qt::ReturnByValue).isNull());
    else
        QCOMPARE(ui->logo->styleSheet(), style);
    QCOMPARE(ui->btnAbout->isEnabled(), aboutEnabled);
    QCOMPARE(!ui->btnThroughFog->isHidden(), fogShown);
    if (wide) {
        QCOMPARE(w.minimumWidth(), 1300);
        QVERIFY(w.width() >= 1300);
    } else {
        QVERIFY(w.minimumWidth() < 1300);
    }
    // The label stays hidden for every type in the table, even though its style sheet or pixmap
    // has been set.
    QVERIFY(ui->logo->isHidden());
}

void tst_Chrome::spliceCtrlAndScreenMark()
{
    ShownWindow win;
    Appproject &w = win.w();
    Ui::Appproject *ui = form(w);
    // A local value: each change has to be written back with setUserInfoEdit, under the same
    // index, before showMainWindowInit is called.
    Permission user = Globals::getUserInfo(Globals::userIndex);

    user.machine.SpliceCtrl = false;
    Globals::setUserInfoEdit(user, Globals::userIndex);
    Globals::isScreenMark = false;
    // Shown first, so that finding it hidden afterwards proves that showMainWindowInit hid it. In
    // the second round the right is granted, but that does not bring the group back.
    ui->groupBoxScreenControl->show();
    w.showMainWindowInit();
    QVERIFY(ui->btnSpliceSetting->isHidden());
    QVERIFY(ui->groupBoxScreenControl->isHidden());
    QVERIFY(ui->btnScreenTagging->isHidden());

    user.machine.SpliceCtrl = true;
    Globals::setUserInfoEdit(user, Globals::userIndex);
    // The tagging button follows this flag, while the splice button follows the user's SpliceCtrl
    // right.
    Globals::isScreenMark = true;
    w.showMainWindowInit();
    QVERIFY(!ui->btnSpliceSetting->isHidden());
    QVERIFY(ui->groupBoxScreenControl->isHidden()); // shown by nobody here
    QVERIFY(!ui->btnScreenTagging->isHidden());
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(tst_Chrome)
#include "tst_chrome.moc"
