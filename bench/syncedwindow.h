#pragma once

// The main window synced over loopback UDP with the fake processor of the tests; for the
// benchmarks that link the app library and the test support.

#include "app/appproject.h"
#include "model/globals.h"
#include "tests/app/linkfixture.h"
#include "tests/app/windowfixture.h"
#include "tests/support/fakedevice.h"
#include "tests/support/fakeprocessor.h"

#include <QAbstractButton>
#include <QTest>

#include <cstdio>
#include <memory>

// A fake processor on 127.0.0.1 answered by a device of `config`, and the main window, shown,
// linked to it over the network.
struct SyncedWindow
{
    explicit SyncedWindow(const FakeDeviceConfig &config = FakeDeviceConfig::sample()) : device(config) {}

    // Builds the window, presses its network button and waits for the sync's end; false, told
    // on stderr, when a step fails. The link timings are the caller's to set before.
    bool start(int syncTimeoutMs)
    {
        Appproject::linkLocalPort = 0;
        if (!processor.start()) {
            std::fprintf(stderr, "no fake processor\n");
            return false;
        }
        device.serveUdp(&processor);
        if (!writeLinkSettings(processor.port())) {
            std::fprintf(stderr, "the link settings were not written\n");
            return false;
        }
        driven.reset(new DrivenWindow(QStringLiteral("login=user:")));
        w = driven->window.get();
        // Styled as the program styles its window once the login is past.
        if (skinned)
            w->setStyleSheet(Globals::getStyleSheet());
        QObject::connect(w, &Appproject::sgn_finishSyncDevInfo, w, [this] { ++syncs; });
        w->show();
        if (!QTest::qWaitForWindowExposed(w)) {
            std::fprintf(stderr, "the window was not shown\n");
            return false;
        }
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        const bool ended = QTest::qWaitFor([this] { return syncs > 0; }, syncTimeoutMs);
        if (!ended)
            std::fprintf(stderr, "the client did not sync with the fake processor\n");
        return ended;
    }

    bool skinned = false; // the program's skin on the window, as it starts
    FakeProcessor processor;
    FakeDevice device;
    std::unique_ptr<DrivenWindow> driven;
    Appproject *w = nullptr;
    int syncs = 0; // syncs the window ended
};
