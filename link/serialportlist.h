#pragma once

#include <QStringList>

#include <functional>

// The names of the computer's serial ports, in the system's order, as the link-settings dialogs
// offer them. Pseudo-terminals are not listed by the system, so the list can be replaced.
namespace SerialPortList {

QStringList names();
// Replaces the system's list (tests); an empty function restores it.
void setLister(std::function<QStringList()> lister);

} // namespace SerialPortList
