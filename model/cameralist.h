#pragma once

#include <QList>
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

// ---- The file as the camera dialog keeps it ----

// One camera line: eight "key=value" fields, each followed by two TABs.
struct Record
{
    QString name;        // "describe="
    QString url;         // "url=", the address shown
    QString user;        // "user="
    QString key;         // "key=", the password
    QString rtspUrl;     // "rtspurl=", the address kept with the row since it was made
    QString mainStream;  // "mainStream="
    QString subStream;   // "subStream="
    QString group;       // "groupName="
    bool operator==(const Record &o) const;
};

// A line of seven or more fields; the group is `defaultGroup` when the eighth is missing.
// False for a shorter line.
bool parseRecord(const QString &line, const QString &defaultGroup, Record *record);
// The line without its break. "rtspurl=", "mainStream=" and "subStream=" are written without
// "user:password@".
QString formatRecord(const Record &record);

// The records of the file in file order. Shorter lines are skipped with a log line, and the
// file is then kept beside itself as "<name>.damaged" before anything can write over it.
// A missing file gives no records.
QList<Record> load(const QString &path, const QString &defaultGroup);
// The whole file, replaced all at once, readable by its owner only.
bool save(const QString &path, const QList<Record> &records);

// The address with "user:password@" inserted right after the first "//", as typed.
QString insertCredentials(const QString &address, const QString &user, const QString &password);
// The address without "user:password@".
QString withoutCredentials(const QString &address);

} // namespace CameraList
