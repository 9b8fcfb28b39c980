#pragma once

// A fake processor with the link threads connected to it over the network link: the peer of
// the tests of pages and dialogs that send commands. Header-only: include it only from tests
// that link the link library.

#include "tests/support/fakeprocessor.h"
#include "tests/support/linkharness.h"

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

private:
    // Stopped before the processor it sends to.
    std::unique_ptr<LinkHarness> link;
};
