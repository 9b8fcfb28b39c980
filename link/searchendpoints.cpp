/*
 * Keeps one process-wide set of search endpoints and an optional send guard, both under the same
 * mutex. The first current() call builds the set from the process environment unless setCurrent()
 * came earlier; later calls return the stored copy, so a change in the environment then goes
 * unnoticed. Parsing starts from the built-in values, and each variable replaces only its own
 * fields.
 */
#include "link/searchendpoints.h"
#include "link/logcategory.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtDebug>

namespace {

QMutex endpointsLock;
bool endpointsSet = false;
SearchEndpoints endpointsInForce;
SearchEndpoints::Guard sendGuard;

bool parsePort(const QString &text, quint16 *port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    // The conversion accepts any 32-bit value, so 65536 would convert well and then wrap to port 0
    // in the cast without this range test.
    if (!ok || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}

// "address" or "address:port" (IPv4).
bool parseEndpoint(const QString &text, QHostAddress *address, quint16 *port)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() > 2)
        return false;
    QHostAddress parsed;
    if (!parsed.setAddress(parts.at(0)) || parsed.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    // A text without a port keeps the caller's, 58000 for the broadcast variable. Results stay in
    // locals until both parts parse, so "address:70000" leaves the address unchanged as well.
    quint16 parsedPort = *port;
    if (parts.size() == 2 && !parsePort(parts.at(1), &parsedPort))
        return false;
    *address = parsed;
    *port = parsedPort;
    return true;
}

void refuseVariable(const char *name, const QString &value)
{
    qCWarning(lcLink).noquote() << LOG_WHERE("SearchEndpoints::fromEnvironment") << name
                         << "not understood, built-in value kept:" << value;
}

} // namespace

SearchEndpoints SearchEndpoints::current()
{
    QMutexLocker locker(&endpointsLock);
    if (!endpointsSet) {
        // Built while the lock is held, so two first callers cannot both do it. fromEnvironment()
        // must therefore never take endpointsLock, which is not recursive.
        endpointsInForce = fromEnvironment(QProcessEnvironment::systemEnvironment());
        endpointsSet = true;
    }
    return endpointsInForce;
}

void SearchEndpoints::setCurrent(const SearchEndpoints &endpoints)
{
    QMutexLocker locker(&endpointsLock);
    endpointsInForce = endpoints;
    endpointsSet = true;
}

SearchEndpoints SearchEndpoints::fromEnvironment(const QProcessEnvironment &env)
{
    SearchEndpoints e;
    const char *broadcast = "WALLCLIENT_SEARCH_BROADCAST";
    if (env.contains(broadcast)
        && !parseEndpoint(env.value(broadcast), &e.broadcastAddress, &e.broadcastPort))
        refuseVariable(broadcast, env.value(broadcast));
    const char *multicast = "WALLCLIENT_SEARCH_MULTICAST";
    if (env.contains(multicast)
        && !parseEndpoint(env.value(multicast), &e.multicastGroup, &e.multicastPort))
        refuseVariable(multicast, env.value(multicast));
    const char *listen = "WALLCLIENT_SEARCH_LISTEN";
    if (env.contains(listen) && !parsePort(env.value(listen), &e.listenPort))
        refuseVariable(listen, env.value(listen));
    const char *onvif = "WALLCLIENT_SEARCH_ONVIF";
    if (env.contains(onvif) && !parseEndpoint(env.value(onvif), &e.onvifAddress, &e.onvifPort))
        refuseVariable(onvif, env.value(onvif));
    const char *join = "WALLCLIENT_SEARCH_JOIN";
    if (env.contains(join)) {
        const QString value = env.value(join);
        // Only these two exact texts count: "true" is refused and joinGroup stays true.
        if (value == QLatin1String("0") || value == QLatin1String("1"))
            e.joinGroup = value == QLatin1String("1");
        else
            refuseVariable(join, value);
    }
    return e;
}

void SearchEndpoints::setGuard(Guard guard)
{
    QMutexLocker locker(&endpointsLock);
    sendGuard = std::move(guard);
}

bool SearchEndpoints::allowed(const QHostAddress &destination, quint16 port)
{
    Guard guard;
    {
        QMutexLocker locker(&endpointsLock);
        // The guard is copied under the lock but called after its release, so it may use current()
        // or setGuard() without deadlock.
        guard = sendGuard;
    }
    return !guard || guard(destination, port);
}
