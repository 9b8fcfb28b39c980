/*
 * Keeps the serial and network settings in memory and stores them, together with the link state,
 * in one file between runs. setCommandLayerInit sets defaults and then loads the file over them,
 * and setCommandLayerClose writes the current values back. The two records are shared state:
 * setters, getters, loading and initialising all take settingsLock around them.
 */
#include "link/commandlayer.h"
#include "link/linkreach.h"

#include "link/linksettingsfile.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "model/streamutil.h"
#include "link/logcategory.h"

#include <QFile>
#include <QSaveFile>
#include <QtDebug>

// Not recursive: code that holds it must not call the getters or setters below, which lock it
// themselves.
std::mutex Commandlayer::settingsLock;
SerialInfo Commandlayer::serialInfo;
NetworkInfo Commandlayer::networkInfo;

namespace {

const char kLinkFile[] = "AppInfo/AppLinkInfo.data";

} // namespace

// Stores the settings for later readers; no command goes out from here.
void Commandlayer::sendSerialInfo(const SerialInfo &info)
{
    std::lock_guard<std::mutex> guard(settingsLock);
    serialInfo = info;
}

// Returns a copy made while the lock is still held, so the caller never sees a half-written
// record.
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
    // Read into a temporary: a damaged file changes nothing.
    LinkSettings f;
    if (SafeFile::readStream(ProgramRoot::filePath(QLatin1String(kLinkFile)),
                             [&f](QDataStream &in) { LinkSettingsFile::read(in, f); }, "Commandlayer::loadCommandInfo",
                             QStringLiteral("Cannot open file for reading: "))
        != SafeFile::ReadResult::Ok)
        return false;

    {
        // The inner block ends the lock before LinkReach is called.
        std::lock_guard<std::mutex> guard(settingsLock);
        serialInfo = f.serial;
        networkInfo = f.network;
    }
    LinkReach::setRunning(LinkState(f.linkState));
    return true;
}

bool Commandlayer::saveCommandInfo()
{
    LinkSettings f;
    // The getters do the locking, so the lock must not be held here.
    f.serial = getSerialInfo();
    f.network = getNetworkInfo();
    f.linkState = LinkReach::running();

    // The folder is made at start-up, not here.
    QSaveFile file(ProgramRoot::filePath(QLatin1String(kLinkFile)));
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcLink) << LOG_WHERE("Commandlayer::saveCommandInfo", __LINE__) << "Cannot open file for writing: ";
        qCDebug(lcLink) << "Commandlayer::saveCommandInfo" << file.errorString();
        return false;
    }
    // Holds the processor's address: owner-only like the other state files.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDataStream out(&file);
    StreamUtil::prepare(out);
    LinkSettingsFile::write(out, f);
    // QSaveFile replaces the old file only at commit, so leaving without it keeps the previous
    // settings.
    if (out.status() != QDataStream::Ok || !file.commit()) {
        qCWarning(lcLink) << LOG_WHERE("Commandlayer::saveCommandInfo") << "writing" << file.fileName() << "failed:"
                   << file.errorString();
        return false;
    }
    return true;
}

// False means the file could not be read and the defaults below, with LinkDisconnected, remain in
// force.
bool Commandlayer::setCommandLayerInit()
{
    sendLocked = false;
    LinkReach::setRunning(LinkDisconnected);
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
