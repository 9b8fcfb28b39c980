#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Lines of the saved camera list ("Document/exitedIPC.txt") as the camera tree reads them.
// A line is whitespace-separated "key=value" fields: description, address, user, password,
// three further addresses and the group. Only the position of a field gives its meaning.
namespace CameraList {

struct Entry
{
    QString description;
    QString url;        // the address as saved, without the credentials
    QString user;
    QString key;        // the password
    QString group;      // empty when the line has no group field
    bool hasGroup = false;
    int fieldCount = 0;
};

// The first line of a list without cameras.
bool isEmptyList(const QStringList &lines);

// Fields past the end of a short line read as empty.
Entry parseLine(const QString &line);

// The stream address with the credentials in it, built by QUrl so that "@", "/", ":" or "#"
// in a user name or password are percent-encoded and cannot move the host. An address
// without a host keeps its text and gets no credentials.
QString streamAddress(const Entry &entry);

// The address for tool tips and logs: any credentials shown as "***".
QString displayAddress(const QString &address);

} // namespace CameraList
