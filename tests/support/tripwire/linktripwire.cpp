// Linked into every test program (wall_glob_tests): an operator's text or raw frame handed to the
// link loop while the link is shown down fails the test that made it, whatever the gate decided.
// It watches the outgoing queue itself and asks LinkReach, so a gate that forgot to ask is caught
// as much as a control that sent without asking.

#include "link/linkreach.h"
#include "link/queuebytes.h"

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

void failOnBytesWhileDown(const QByteArray &bytes, Outgoing from)
{
    if (from != Outgoing::Operator || !LinkReach::linkDown())
        return;
    const QByteArray why = "bytes for the processor were queued while the link is shown down: " + shown(bytes);
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // QtTest records failures on the test's own thread only.
        std::fprintf(stderr, "FAIL! %s\n", why.constData());
        std::abort();
    }
    QTest::qFail(why.constData(), __FILE__, __LINE__);
}

[[maybe_unused]] const bool installed = [] {
    setOutgoingWatch(&failOnBytesWhileDown);
    return true;
}();

} // namespace
