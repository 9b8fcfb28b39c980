#pragma once

#include "link/linkstate.h"
#include "model/boardinfo.h"

#include <QDataStream>

// What "AppInfo/AppLinkInfo.data" holds: the serial and network link settings and the link
// state of the last run.
struct LinkSettings
{
    SerialInfo serial;
    NetworkInfo network;
    qint32 linkState = LinkDisconnected;
};

namespace LinkSettingsFile {

// Reads the settings; a value out of range marks the stream corrupt.
void read(QDataStream &in, LinkSettings &s);
void write(QDataStream &out, const LinkSettings &s);

} // namespace LinkSettingsFile
