#pragma once

#include <QHostAddress>
#include <QProcessEnvironment>

#include <functional>

// Where the LAN searches (processors, preview boards, decoder cards) send their requests and
// where their answers arrive. Every search socket reads its destinations, its port and whether
// it joins the group from here, so the whole set can be aimed elsewhere in one place.
struct SearchEndpoints
{
    QHostAddress broadcastAddress{QStringLiteral("255.255.255.255")};
    quint16 broadcastPort = 58000;
    QHostAddress multicastGroup{QStringLiteral("239.250.250.250")};
    quint16 multicastPort = 57000;
    quint16 listenPort = 57000; // answers arrive here; 0 lets the system choose
    bool joinGroup = true;      // join multicastGroup on the search sockets
    // Where the ONVIF camera search sends its WS-Discovery Probe (no group is joined; the
    // answers come back to the sending socket).
    QHostAddress onvifAddress{QStringLiteral("239.255.255.250")};
    quint16 onvifPort = 3702;

    // The endpoints in force: the built-in ones with the environment's overrides (below), or
    // the last ones set.
    static SearchEndpoints current();
    static void setCurrent(const SearchEndpoints &endpoints);

    // The built-in endpoints with these overrides of the environment, each optional:
    //   WALLCLIENT_SEARCH_BROADCAST  address or address:port
    //   WALLCLIENT_SEARCH_MULTICAST  address or address:port
    //   WALLCLIENT_SEARCH_LISTEN     port
    //   WALLCLIENT_SEARCH_JOIN       0 or 1
    //   WALLCLIENT_SEARCH_ONVIF      address or address:port
    // A value that does not parse is logged and left at its built-in default.
    static SearchEndpoints fromEnvironment(const QProcessEnvironment &env);

    // Every search send and group join asks the guard first (a join with port 0); when it
    // answers false nothing is sent or joined and the send counts as failed. No guard: all pass.
    using Guard = std::function<bool(const QHostAddress &destination, quint16 port)>;
    static void setGuard(Guard guard);
    static bool allowed(const QHostAddress &destination, quint16 port);
};
