#include "link/commandlayer.h"

#include "model/programroot.h"
#include "model/safefile.h"
#include "model/streamutil.h"
#include "link/logcategory.h"

#include <QFile>
#include <QSaveFile>
#include <QtDebug>

std::mutex Commandlayer::settingsLock;
SerialInfo Commandlayer::serialInfo;
NetworkInfo Commandlayer::networkInfo;

namespace {

const char kLinkFile[] = "AppInfo/AppLinkInfo.data";

// What the file holds, read into a temporary before anything is taken over.
struct LinkFile
{
    SerialInfo serial;
    NetworkInfo network;
    qint32 linkState = LinkDisconnected;
};

} // namespace

void Commandlayer::sendSerialInfo(const SerialInfo &info)
{
    std::lock_guard<std::mutex> guard(settingsLock);
    serialInfo = info;
}

SerialInfo Commandlayer::getSerialInfo()
{
    std::lock_guard<std::mutex> guard(settingsLock);
    return serialInfo;
}

void Commandlayer::sendNetworkInfo(const NetworkInfo &info)
{
    std::lock_guard<std::mutex> guard(settingsLock);
    networkInfo = info;
}

NetworkInfo Commandlayer::getNetworkInfo()
{
    std::lock_guard<std::mutex> guard(settingsLock);
    return networkInfo;
}

bool Commandlayer::loadCommandInfo()
{
    // Within each group the delay is stored before the interval.
    LinkFile f;
    const auto reader = [&f](QDataStream &in) {
        in >> f.serial.portName >> f.serial.baudRate >> f.serial.delay >> f.serial.interval;
        in >> f.network.ip >> f.network.port >> f.network.delay >> f.network.interval;
        in >> f.linkState;
        if (in.status() == QDataStream::Ok
            && (f.linkState < LinkDisconnected || f.linkState > LinkSerialPort || f.network.port < 0
                || f.network.port > 65535))
            in.setStatus(QDataStream::ReadCorruptData);
    };
    if (SafeFile::readStream(ProgramRoot::filePath(QLatin1String(kLinkFile)), reader,
                             "Commandlayer::loadCommandInfo", QStringLiteral("Cannot open file for reading: "))
        != SafeFile::ReadResult::Ok)
        return false;

    {
        std::lock_guard<std::mutex> guard(settingsLock);
        serialInfo = f.serial;
        networkInfo = f.network;
    }
    linkState = f.linkState;
    return true;
}

bool Commandlayer::saveCommandInfo()
{
    const SerialInfo serial = getSerialInfo();
    const NetworkInfo network = getNetworkInfo();

    // The folder is made at start-up, not here.
    QSaveFile file(ProgramRoot::filePath(QLatin1String(kLinkFile)));
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcLink) << LOG_WHERE("Commandlayer::saveCommandInfo", __LINE__) << "Cannot open file for writing: ";
        qCDebug(lcLink) << "Commandlayer::saveCommandInfo" << file.errorString();
        return false;
    }
    QDataStream out(&file);
    StreamUtil::prepare(out);
    out << serial.portName << qint32(serial.baudRate) << qint32(serial.delay) << qint32(serial.interval);
    out << network.ip << qint32(network.port) << qint32(network.delay) << qint32(network.interval);
    out << qint32(linkState.load());
    if (out.status() != QDataStream::Ok || !file.commit()) {
        qCWarning(lcLink) << LOG_WHERE("Commandlayer::saveCommandInfo") << "writing" << file.fileName() << "failed:"
                   << file.errorString();
        return false;
    }
    return true;
}

bool Commandlayer::setCommandLayerInit()
{
    sendLocked = false;
    linkState = LinkDisconnected;
    {
        std::lock_guard<std::mutex> guard(settingsLock);
        serialInfo = SerialInfo{QStringLiteral("COM1"), 115200, 1, 1};
        networkInfo = NetworkInfo{QStringLiteral("192.168.3.100"), 5000, 1, 1};
    }
    // The previous run's settings and link state win whenever the file is there.
    return loadCommandInfo();
}

void Commandlayer::setCommandLayerClose()
{
    saveCommandInfo();
}
