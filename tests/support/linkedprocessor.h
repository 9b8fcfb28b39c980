#pragma once

// A fake processor with the link threads connected to it over the network link: the peer of
// the tests of pages and dialogs that send commands, and what they sent read back as texts. Header-only: include it only from tests
// that link the link library.

#include "tests/support/fakeprocessor.h"
#include "tests/support/linkquery.h"
#include "tests/support/linkharness.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <memory>

class LinkedProcessor : public FakeProcessor
{
public:
    // Starts the processor and connects the link to it; what the connect sent is cleared.
    bool startLinked()
    {
        if (!start())
            return false;
        link = std::make_unique<LinkHarness>();
        if (!link->connectNetwork(*this))
            return false;
        clear();
        return true;
    }

    // Everything received since the last call, up to a marker sent now the link's own way, as
    // texts without the link's zero padding; "no marker" when the marker does not arrive. What was
    // handed to the link before the call has arrived once the marker has. The marker passes while
    // the link is shown down (the gate holds an operator's text then) and under centralised
    // control; without a running link the loop drops what it pops, so nothing more can arrive.
    QStringList takeTexts()
    {
        const QByteArray marker = "<get,linkstate>";
        const auto isMarker = [&](QByteArray p) {
            while (p.endsWith('\0'))
                p.chop(1);
            return p == marker;
        };
        if (Commandlayer::getLinkState() != LinkDisconnected) {
            LinkQuery::sendPastTheGate(QString::fromLatin1(marker));
            const bool seen = QTest::qWaitFor([&] {
                const QList<QByteArray> p = payloads();
                return std::any_of(p.begin(), p.end(), isMarker);
            }, 5000);
            if (!seen)
                return {QStringLiteral("no marker")};
        }
        QStringList texts;
        for (QByteArray p : payloads()) {
            if (isMarker(p))
                continue;
            while (p.endsWith('\0'))
                p.chop(1);
            texts << QString::fromLatin1(p);
        }
        clear();
        return texts;
    }

private:
    // Stopped before the processor it sends to.
    std::unique_ptr<LinkHarness> link;
};
