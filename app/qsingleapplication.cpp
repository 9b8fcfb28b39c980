#include "app/qsingleapplication.h"
#include "widgets/logcategory.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStringList>
#include <QTextStream>
#include <QtDebug>

#include <unistd.h>

namespace {

const char kOrganisation[] = "WallControl";
const char kDomain[] = "wallcontrol.local";
const char kApplication[] = "MZTO";

} // namespace

QSingleApplication::QSingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QLatin1String(kApplication));
    setOrganizationName(QLatin1String(kOrganisation));
    setOrganizationDomain(QLatin1String(kDomain));
    const QString name = serverNameForUser();

    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::ReadWrite);
    if (socket.waitForConnected(500)) {
        const QStringList args = arguments();
        const QString text = args.size() >= 2 ? args.last() : QString();
        QTextStream stream(&socket);
        stream << text;
        stream.flush();
        qCDebug(lcApp) << "Have already connected to server.";
        socket.waitForBytesWritten(30000);
        running = true;
        return;
    }

    localServer = new QLocalServer(this);
    // Only this user may connect to the socket.
    localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(localServer, &QLocalServer::newConnection, this, &QSingleApplication::newLocalConnection);
    if (!localServer->listen(name)) {
        // Nobody answered, so a socket left by a crashed instance is stale.
        if (localServer->serverError() == QAbstractSocket::AddressInUseError) {
            QLocalServer::removeServer(name);
            localServer->listen(name);
        }
    }
    if (!localServer->isListening())
        qCWarning(lcApp) << LOG_WHERE("QSingleApplication::QSingleApplication") << "cannot listen on" << name << ":"
                   << localServer->errorString();
}

QString QSingleApplication::serverNameForUser()
{
    return QLatin1String(kOrganisation) + QLatin1String(kApplication) + QLatin1Char('-')
           + QString::number(::getuid());
}

QString QSingleApplication::serverPath() const
{
    return localServer && localServer->isListening() ? localServer->fullServerName() : QString();
}

void QSingleApplication::closeServer()
{
    if (localServer)
        localServer->close();
}

void QSingleApplication::newLocalConnection()
{
    QLocalSocket *socket = localServer->nextPendingConnection();
    if (!socket)
        return;
    socket->waitForReadyRead(1000);
    QTextStream stream(socket);
    QString word;
    stream >> word;
    qCDebug(lcApp).noquote() << QStringLiteral("The value is: %1").arg(word);
    delete socket;
}
