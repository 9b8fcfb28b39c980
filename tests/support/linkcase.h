#pragma once

#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "model/globals.h"

#include <QTest>

// The states of the link that an operator meets, set as the main window leaves them, for tests
// of one dialog or page without the window.
enum class LinkCase {
    // A chosen network link, confirmed and answering.
    Up,
    // A chosen network link shown down (Discon, a failed LAN press, "<linkstate,disconnect>"):
    // the command layer may still hold the network link.
    Down,
    // The login's "Demo": no link chosen.
    Demo,
    // Centralised control: this client does not control the processor.
    Centralised,
};
Q_DECLARE_METATYPE(LinkCase)

// `commandLayer` false leaves the command layer's link as it is (a test's link to a fake
// processor that must keep carrying).
inline void setLinkCase(LinkCase c, bool commandLayer = true)
{
    LinkReach::reset();
    Globals::appCtrlType = c != LinkCase::Centralised;
    if (c == LinkCase::Demo) {
        if (commandLayer)
            Commandlayer::setLinkState(LinkDisconnected);
        return;
    }
    if (commandLayer)
        Commandlayer::setLinkState(LinkNetwork);
    LinkReach::setChosen(true);
    LinkReach::setConfirmed(c == LinkCase::Down ? LinkDisconnected : LinkNetwork);
}

// Back to the state a test starts in: control type on, nothing chosen, no link.
inline void clearLinkCase()
{
    setLinkCase(LinkCase::Demo);
}

// The states beside a refusal's: the chosen link down (refused), the demonstration and
// centralised control (the local effect kept).
struct LinkCaseRow
{
    const char *name;
    LinkCase link;
};
inline constexpr LinkCaseRow kLinkCaseRows[] = {
    {"link down", LinkCase::Down}, {"demo", LinkCase::Demo}, {"centralised control", LinkCase::Centralised}};
