#pragma once

#include "tests/app/windowfixture.h"
#include "tests/support/tempprogramroot.h"

#include <QSettings>
#include <QTest>

#include <functional>

// A main window in a fresh program folder with `spliceCount` splice walls, logged in as the
// common user and shown at a known place, not maximised. Message boxes are left to the test.
// `prepare` may put files into the folder before the window is built.
struct ShownWindow
{
    explicit ShownWindow(int spliceCount = 1,
                         const std::function<void(const TempProgramRoot &)> &prepare = nullptr)
    {
        if (prepare)
            prepare(root);
        QDir().mkpath(root.filePath(QStringLiteral("Document")));
        {
            QSettings s(root.filePath(QStringLiteral("Document/config.ini")), QSettings::IniFormat);
            s.setValue(QStringLiteral("/config/spliceNumber"), spliceCount);
        }
        d.reset(new DrivenWindow(QStringLiteral("login=user:")));
        d->drive.reset();
        w().show();
        if (!QTest::qWaitForWindowExposed(&w()))
            qWarning("ShownWindow: the window was not exposed");
        w().setWindowState(Qt::WindowNoState);
        w().setGeometry(100, 100, 1200, 800);
        if (!QTest::qWaitFor([this] { return w().pos() == QPoint(100, 100); }))
            qWarning("ShownWindow: the window did not move to its place");
    }

    Appproject &w() { return *d->window; }

    TempProgramRoot root;
    std::unique_ptr<DrivenWindow> d;
};

// Changes the stored record of `wall` in place.
template <typename Change>
void editWall(int wall, Change change)
{
    WallInfo record = Globals::getWallInfo(wall);
    change(record);
    Globals::setWallInfo(record, wall);
}
