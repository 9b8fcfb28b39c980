#pragma once

// The bounds of the tests' waits for facts, grown with the build. A wait for a fact ends when the
// fact comes; its bound only ends a test whose fact never comes, and a build with sanitizers runs
// several times slower than the others. cmake/WallProject.cmake sets the factor
// (WALL_TEST_SLOWDOWN) and includes this header ahead of every test file, so QtTest's QTRY_*
// macros and QTest::qWaitFor, with their default bounds of 5 s and with bounds of their own,
// wait for the build's time, as do its waits for a window shown or made active.

#include <QtTest/qtestsystem.h>

#include <utility>

#ifndef WALL_TEST_SLOWDOWN
#define WALL_TEST_SLOWDOWN 1
#endif

namespace FactWait {

constexpr int kSlowdown = WALL_TEST_SLOWDOWN;
static_assert(kSlowdown >= 1, "WALL_TEST_SLOWDOWN is a factor of at least 1");

// The bound of a wait for a fact that a test gives `ms` in a build without sanitizers.
constexpr int bound(int ms)
{
    return ms * kSlowdown;
}

} // namespace FactWait

namespace QTest {

template <typename Functor>
Q_REQUIRED_RESULT static bool qWaitForFact(Functor predicate, int timeout = 5000)
{
    return qWaitFor(std::move(predicate), FactWait::bound(timeout));
}

} // namespace QTest

// Every QTest::qWaitFor of the tests is the one above.
#define qWaitFor qWaitForFact

// A window shown or made active is a fact too: QtTest's waits for it, grown likewise.
#if defined(QT_GUI_LIB)
#include <QtGui/qtestsupport_gui.h>

namespace QTest {

Q_REQUIRED_RESULT inline bool qWaitForWindowExposedFact(QWindow *window, int timeout = 5000)
{
    return qWaitForWindowExposed(window, FactWait::bound(timeout));
}

Q_REQUIRED_RESULT inline bool qWaitForWindowActiveFact(QWindow *window, int timeout = 5000)
{
    return qWaitForWindowActive(window, FactWait::bound(timeout));
}

} // namespace QTest
#endif

#if defined(QT_WIDGETS_LIB)
#include <QtWidgets/qtestsupport_widgets.h>

namespace QTest {

Q_REQUIRED_RESULT inline bool qWaitForWindowExposedFact(QWidget *widget, int timeout = 5000)
{
    return qWaitForWindowExposed(widget, FactWait::bound(timeout));
}

Q_REQUIRED_RESULT inline bool qWaitForWindowActiveFact(QWidget *widget, int timeout = 5000)
{
    return qWaitForWindowActive(widget, FactWait::bound(timeout));
}

} // namespace QTest
#endif

#if defined(QT_GUI_LIB) || defined(QT_WIDGETS_LIB)
#define qWaitForWindowExposed qWaitForWindowExposedFact
#define qWaitForWindowActive qWaitForWindowActiveFact
#endif

// QtTest's own, with the bound grown (every QTRY_* macro expands this one).
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout) \
    const int qt_test_timeoutValue = FactWait::bound(timeout); \
    const int qt_test_step = qt_test_timeoutValue < 350 ? qt_test_timeoutValue / 7 + 1 : 50; \
    { QTRY_LOOP_IMPL((expr), qt_test_timeoutValue, qt_test_step); } \
    QTRY_TIMEOUT_DEBUG_IMPL((expr), qt_test_timeoutValue, qt_test_step)
