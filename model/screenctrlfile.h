#pragma once

#include "model/constants.h"
#include "model/wallinfo.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

// "Document/ScreenCtrlInfo.xml", the catalogue of display-unit power protocols: the factory
// presets, the operator's own ("custom") protocol and an optional extra block. Every protocol
// is numbered in one sequence; a wall's `protocolIndex` picks the one whose commands are read
// into its record. The Globals operations of the same names wrap these functions.
namespace ScreenCtrlFile {

// One factory preset as the default file holds it.
using Preset = Constants::ScreenFactory;

// The seventeen presets of the default file, in protocol-number order: the shared table.
const QList<Preset> &factoryPresets();
// Name of the custom protocol in the default file, and the spare names of the extra block.
QString customName();
QString toHtmlName();
QString toDviName();

QString filePath(); // "Document/ScreenCtrlInfo.xml" under the program folder

// The default file's document.
QDomDocument defaultDocument();

// Reads a document's root into `info` as the protocol numbered info.protocolIndex; returns the
// protocol names in number order. The serial fields, the interval, the hex flag and the index
// keep their values unless the chosen protocol sets them.
QStringList apply(const QDomElement &root, ScreenCtrlInfo &info);
// The protocol names of the file in number order, no record touched; empty when it cannot be
// read.
QStringList names();

// Puts `info`'s per-screen lists, spare commands, send mode, interval and `name` into the first
// custom block of `doc`; attributes and every other block stay as they are. False (logged)
// when the document has no custom block.
bool storeCustom(QDomDocument &doc, const ScreenCtrlInfo &info, const QString &name);

// Parses a file; false with the parse error (or "Not a school file" for another root) logged.
enum class ReadResult { Ok, NoFile, Bad };
ReadResult read(const QString &path, QDomDocument &doc, const char *where);

// Writes a document whole (all or nothing), UTF-8, indent 4.
bool write(const QString &path, const QDomDocument &doc, const char *where);

// What the start-up check did with the file.
struct CreateResult
{
    enum State { Existed, Written, Replaced, Failed };
    State state = Failed;
    QString keptPath; // Replaced: where the unreadable file was kept
};

} // namespace ScreenCtrlFile
