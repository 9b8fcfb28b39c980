#include "link/serialportlist.h"

#include "link/serialline.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::function<QStringList()> portLister;
int generation = 0;
}

namespace SerialPortList {

QStringList names()
{
    if (portLister)
        return portLister();
    QStringList list;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        list << info.portName();
    return list;
}

QStringList namesAndPaths()
{
    if (portLister)
        return portLister();
    QStringList list;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        list << info.portName() << info.systemLocation();
    return list;
}

bool opensAsTerminal(const QString &portName)
{
    if (portName.isEmpty())
        return false;
    // Only a pseudo-terminal (a port made by a serial bridge or a test peer): a name from the
    // processor must not lead to the console, the controlling terminal or the pty master.
    const QString device = QFileInfo(SerialLine::deviceName(portName)).canonicalFilePath();
    static const QRegularExpression pseudoTerminal(QStringLiteral("^/dev/pts/[0-9]+$"));
    if (!pseudoTerminal.match(device).hasMatch())
        return false;
    const QByteArray path = QFile::encodeName(device);
    struct stat st;
    if (::stat(path.constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == EBUSY; // a terminal in exclusive use, by this program's own port perhaps
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    return terminal;
}

void setLister(std::function<QStringList()> lister)
{
    portLister = std::move(lister);
    ++generation;
}

int listerGeneration()
{
    return generation;
}

} // namespace SerialPortList
