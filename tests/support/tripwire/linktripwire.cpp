// Linked into every test program (wall_glob_tests): an operator's text or raw frame handed to the
// link loop while the link is shown down fails the test that made it, whatever the gate decided.
// It watches the outgoing queue itself and asks LinkReach, so a gate that forgot to ask is caught
// as much as a control that sent without asking. A wall command that reaches the gate with no
// wall declared (or naming another wall than the one declared) fails the test too: its sender
// did not say which wall it acts on.

#include "link/linkreach.h"
#include "link/queuebytes.h"
#include "link/walldoor.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray shown(const QByteArray &bytes)
{
    if (bytes.startsWith('<'))
        return bytes.left(200);
    return "raw frame " + bytes.left(16).toHex(' ');
}

void fail(const QByteArray &why)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // QtTest records failures on the test's own thread only.
        std::fprintf(stderr, "FAIL! %s\n", why.constData());
        std::abort();
    }
    QTest::qFail(why.constData(), __FILE__, __LINE__);
}

void failOnBytesWhileDown(const QByteArray &bytes, Outgoing from)
{
    if (from != Outgoing::Operator || !LinkReach::linkDown())
        return;
    fail("bytes for the processor were queued while the link is shown down: " + shown(bytes));
}

void failOnUndeclaredWall(const QString &text)
{
    fail("a wall command reached the gate without its wall: " + text.left(200).toUtf8());
}

[[maybe_unused]] const bool installed = [] {
    setOutgoingWatch(&failOnBytesWhileDown);
    WallDoor::setUndeclaredHook(&failOnUndeclaredWall);
    return true;
}();

} // namespace
