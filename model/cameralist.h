#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The saved camera list ("Document/exitedIPC.txt"), as the camera dialog writes it and both
// the dialog and the main window's camera tree read it.
namespace CameraList {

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
    bool hasGroup = true; // false for a line of seven fields (older lists)
    bool operator==(const Record &o) const;
};

// A line of the eight fields as written, or of the first seven (the group is then
// `defaultGroup`). False for any other line: too few or too many fields (a blank inside a value
// shifts every field after it) or a field without its key; such a line cannot be read.
bool parseRecord(const QString &line, const QString &defaultGroup, Record *record);
// The line without its break. "rtspurl=", "mainStream=" and "subStream=" are written without
// "user:password@".
QString formatRecord(const Record &record);

// The records of the file in file order, read in one pass. Lines that cannot be read are
// skipped with a log line, and the file is then kept beside itself as damaged (and noted for the
// operator, SafeFile) before anything can write over it. A missing file gives no records.
QList<Record> load(const QString &path, const QString &defaultGroup);

// The stream address of a camera with its credentials (percent-encoded, so they cannot move the
// host); both are put in even when empty, "scheme://:@host", as the processor has always had it.
QString streamAddress(const Record &record);

// The address for tool tips: any credentials shown as "***".
QString displayAddress(const QString &address);
// The whole file, replaced all at once, readable by its owner only.
bool save(const QString &path, const QList<Record> &records);

} // namespace CameraList
