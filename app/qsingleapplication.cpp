/*
 * Decides during construction whether this process is the first instance: it checks the socket's
 * folder, tries to connect, and starts a server of its own only if nobody answers. The outcome
 * sits in two members: running is set when another instance answered, localServer when this one
 * tried to listen. If the folder is refused both stay unset, and the program starts as though it
 * were alone. Later connections reach newLocalConnection through the event loop.
 */
#include "app/qsingleapplication.h"
#include "widgets/logcategory.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringList>
#include <QTextStream>
#include <QtDebug>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// This and kApplication also form the socket's name, so after a change to either, a running
// instance with the old name is no longer found.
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
    const QString folder = serverFolder();
    QString why;
    if (!prepareServerFolder(folder, &why)) {
        // A folder that is not this user's own is not trusted with the socket.
        qCWarning(lcApp) << LOG_WHERE("QSingleApplication::QSingleApplication") << "no single-instance check:"
                         << why;
        return;
    }
    const QString name = serverPathForUser();

    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::ReadWrite);
    if (socket.waitForConnected(500)) {
        const QStringList args = arguments();
        // The first argument is the program itself, so a start without arguments sends an empty
        // text.
        const QString text = args.size() >= 2 ? args.last() : QString();
        QTextStream stream(&socket);
        stream << text;
        stream.flush();
        qCDebug(lcApp) << "Have already connected to server.";
        // No event loop runs yet, so the text is pushed out here before the socket is destroyed on
        // return.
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
            // Deletes the leftover socket file; whether the second listen worked is seen by the
            // isListening check below.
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
    // User id 1000 gives "WallControlMZTO-1000".
    return QLatin1String(kOrganisation) + QLatin1String(kApplication) + QLatin1Char('-')
           + QString::number(::getuid());
}

QString QSingleApplication::serverFolder()
{
    const QString chosen = qEnvironmentVariable(kFolderVariable);
    if (!chosen.isEmpty())
        return chosen;
    return QStringLiteral("/tmp/wallclient-") + QString::number(::getuid());
}

QString QSingleApplication::serverPathForUser()
{
    // The path is absolute because Qt would put a bare name in the temporary folder, which follows
    // TMPDIR.
    return serverFolder() + QLatin1Char('/') + serverNameForUser();
}

bool QSingleApplication::prepareServerFolder(const QString &folder, QString *why)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        *why = folder + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Opened without following a link, so what is checked is what the socket goes into.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *why = folder + QStringLiteral(" is not a folder: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st = {};
    // Ownership is checked before the mode is touched. A mode of 0755 leaves 055 under the mask
    // and is reset to 0700; 0700 leaves 0 and stays.
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok) {
        *why = folder + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    } else if (st.st_uid != ::getuid()) {
        *why = folder + QStringLiteral(" belongs to another user");
        ok = false;
    } else if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
        *why = folder + QStringLiteral(" cannot be made owner-only: ") + QString::fromLocal8Bit(std::strerror(errno));
        ok = false;
    }
    ::close(fd);
    return ok;
}

QString QSingleApplication::serverPath() const
{
    return localServer && localServer->isListening() ? localServer->fullServerName() : QString();
}

void QSingleApplication::closeServer()
{
    // Null when the folder was refused or another instance answered.
    if (localServer)
        localServer->close();
}

void QSingleApplication::newLocalConnection()
{
    QLocalSocket *socket = localServer->nextPendingConnection();
    if (!socket)
        return;
    // Blocks the event loop for up to a second; the word read below ends at the first whitespace
    // and is only logged.
    socket->waitForReadyRead(1000);
    QTextStream stream(socket);
    QString word;
    stream >> word;
    qCDebug(lcApp).noquote() << QStringLiteral("The value is: %1").arg(word);
    delete socket;
}
