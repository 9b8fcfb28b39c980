/*
 * Streams the link settings in a fixed field order that read and write must share.
 */
#include "link/linksettingsfile.h"

namespace LinkSettingsFile {

void read(QDataStream &in, LinkSettings &f)
{
    // Within each group the delay is stored before the interval.
    in >> f.serial.portName >> f.serial.baudRate >> f.serial.delay >> f.serial.interval;
    in >> f.network.ip >> f.network.port >> f.network.delay >> f.network.interval;
    in >> f.linkState;
    // Checked only after a good read, so an earlier stream error keeps its own status. The values
    // are already in f by then, even when refused.
    if (in.status() == QDataStream::Ok
        && (f.linkState < LinkDisconnected || f.linkState > LinkSerialPort || f.network.port < 0
            || f.network.port > 65535))
        in.setStatus(QDataStream::ReadCorruptData);
}

void write(QDataStream &out, const LinkSettings &s)
{
    // The casts fix each number at 32 bits.
    out << s.serial.portName << qint32(s.serial.baudRate) << qint32(s.serial.delay) << qint32(s.serial.interval);
    out << s.network.ip << qint32(s.network.port) << qint32(s.network.delay) << qint32(s.network.interval);
    out << qint32(s.linkState);
}

} // namespace LinkSettingsFile
