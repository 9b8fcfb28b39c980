#pragma once

#include <QStringList>

#include <functional>

// The names of the computer's serial ports, in the system's order, as the link-settings dialogs
// offer them. Pseudo-terminals are not listed by the system, so the list can be replaced.
namespace SerialPortList {

QStringList names();
// Each port by name and by path ("ttyS0", "/dev/ttyS0"), so either form matches; a replaced
// list gives its names only.
QStringList namesAndPaths();
// Whether the port's device (SerialLine::deviceName), a link to it followed, is a
// pseudo-terminal ("/dev/pts/N", which no list names) that this computer can open for reading
// and writing, or one held open exclusively already.
bool opensAsTerminal(const QString &portName);
// Replaces the system's list (tests); an empty function restores it.
void setLister(std::function<QStringList()> lister);
// Counts the replacements, so that a kept list can tell it is another lister's.
int listerGeneration();

} // namespace SerialPortList
