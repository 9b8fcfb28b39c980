#include "link/serialportlist.h"

#include "link/serialline.h"

#include <QFile>
#include <QSerialPortInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::function<QStringList()> portLister;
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
    const QByteArray path = QFile::encodeName(SerialLine::deviceName(portName));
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
}

} // namespace SerialPortList
