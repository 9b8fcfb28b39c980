/*
 * Turns the text of the chassis table into BackboardInfo entries and answers which channel a
 * chassis slot has. Globals::loadMachineBackboard writes the default file if none exists, reads
 * the file and puts the result of ChassisFile::parse into backboardList.
 * Globals::getBackboardChannel treats the built-in chassis and that list as one numbering,
 * built-in ones first, so the load has to come before it for the types of the file to be found.
 */
#include "model/chassisfile.h"

#include "model/constants.h"
#include "model/globals.h"
#include "model/safefile.h"
#include "model/statefiles.h"
#include "model/logcategory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QtDebug>

namespace ChassisFile {

namespace {
const QString kComment = QStringLiteral("####example");
const QString kNameKey = QStringLiteral("backboardName");
const QString kChannelKey = QStringLiteral("backboardCh");

// The text after the first ":" of `part` without braces; false when there is no ":".
bool valueOf(const QString &part, QString *value)
{
    // The text is split at each ":" and the second piece taken, so a value cannot hold a colon
    // itself: "backboardName:{a:b}" gives "a".
    const QStringList kv = part.split(QLatin1Char(':'));
    if (kv.size() < 2)
        return false;
    *value = kv.at(1);
    value->remove(QLatin1Char('{'));
    value->remove(QLatin1Char('}'));
    return true;
}

void skipped(const QString &line, const char *reason)
{
    qCWarning(lcModel).noquote() << LOG_WHERE("ChassisFile::parse") << "line skipped (" + QString(reason) + "):"
                         << line;
}
} // namespace

QString defaultText()
{
    return QStringLiteral("####example backboardName:{1U 1Wins};backboardCh:{1,2,3,4}\n"
                          "backboardName:{1U 2Wins};backboardCh:{8,9,10,11}\n"
                          "backboardName:{1.5U 2Wins};backboardCh:{27,28,29,30}\n");
}

QList<BackboardInfo> parse(const QStringList &lines)
{
    QList<BackboardInfo> list;
    for (const QString &line : lines) {
        // This test comes first because the example line holds both keywords and would otherwise
        // be read as a chassis type.
        if (line.contains(kComment))
            continue;
        if (!line.contains(kNameKey) || !line.contains(kChannelKey)) {
            if (!line.trimmed().isEmpty())
                skipped(line, "not a chassis line");
            continue;
        }
        const QStringList parts = line.split(QLatin1Char(';'));
        if (parts.size() < 2) {
            skipped(line, "no ';'");
            continue;
        }
        QString name;
        QString channelText;
        // Name and channels are taken by position: "backboardName:{1U
        // 2Wins};backboardCh:{8,9,10,11}" gives "1U 2Wins" and the channels 8 to 11.
        if (!valueOf(parts.at(0), &name) || !valueOf(parts.at(1), &channelText)) {
            skipped(line, "no ':'");
            continue;
        }
        const QStringList channels = channelText.split(QLatin1Char(','));
        if (channels.size() < 4) {
            skipped(line, "fewer than four channels");
            continue;
        }
        BackboardInfo info;
        info.backboardName = name;
        // Values after the fourth are ignored.
        for (int i = 0; i < 4; ++i)
            info.backboardCh[i] = channels.at(i).toInt(); // not a number: 0
        list.append(info);
    }
    return list;
}

} // namespace ChassisFile

void Globals::loadMachineBackboard()
{
    const QString path = StateFiles::backboardPath();
    if (!QFile::exists(path)) {
        // The folder holds platform plug-ins beside a deployed program; elsewhere it may be
        // missing, and the example file belongs in it all the same.
        QDir().mkpath(QFileInfo(path).path());
        SafeFile::writeText(path, ChassisFile::defaultText(), "Globals::loadMachineBackboard");
    }

    QFile file(path);
    // A default file that could not be written ends here too, and backboardList keeps what it had.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcModel).noquote() << LOG_WHERE("Globals::loadMachineBackboard")
                             << "Cannot open file for reading: " + file.errorString();
        return;
    }
    constexpr qint64 kMaxSize = 1024 * 1024;
    if (file.size() > kMaxSize) {
        qCWarning(lcModel) << LOG_WHERE("Globals::loadMachineBackboard") << "file too large, not read:" << path;
        return;
    }
    QStringList lines;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd())
        lines.append(in.readLine());
    file.close();

    // An empty file keeps the list; a file of comments and other lines empties it.
    if (lines.isEmpty())
        return;
    // The list is replaced, not added to, so loading again makes no duplicates; the chassis
    // numbers follow the line order of the new text.
    backboardList = ChassisFile::parse(lines);
    qCDebug(lcModel) << LOG_WHERE("Globals::loadMachineBackboard", __LINE__) << "chassis types:"
             << backboardList.size();
}

int Globals::getBackboardChannel(int chassis, int slot)
{
    const QList<BackboardInfo> &builtin = Constants::builtinBackboards();
    const int builtinCount = builtin.size();
    if (slot >= 0 && slot < 4) {
        if (chassis >= 0 && chassis < builtinCount)
            return builtin.at(chassis).backboardCh[slot];
        // File chassis are numbered after the built-in ones. With 11 built-in types and the
        // default file, chassis 11 is "1U 2Wins", so slot 2 gives channel 10; chassis 12, slot 0
        // gives 27.
        const int fileIndex = chassis - builtinCount;
        if (fileIndex >= 0 && fileIndex < backboardList.size())
            return backboardList.at(fileIndex).backboardCh[slot];
    }
    qCWarning(lcModel) << LOG_WHERE("Globals::getBackboardChannel") << "chassis" << chassis << "slot" << slot
               << "unknown, first built-in slot used";
    // An unknown chassis or slot still gets a usable number, 9 with the present built-in table.
    return builtin.isEmpty() ? 0 : builtin.at(0).backboardCh[0];
}
