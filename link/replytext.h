#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How the text replies of the processor are cut into keyed frames. Pure functions.
namespace ReplyText {

struct Frame
{
    QString text;       // the frame without its "<" and ">"
    QString key;        // the first comma-separated field
    QStringList fields; // the fields after the key, numbered from 0, empty ones kept
};

// One frame per ">" of the text: section i of the text cut at every ">" (empty sections count),
// stripped of "<" and ">" and split at ",". Text after the last ">" is ignored.
QList<Frame> splitFrames(const QString &text);

// A reply text that holds "temperature" anywhere is only ever read as a temperature reply.
bool mentionsTemperature(const QString &text);

// The fields after the key of a temperature text: the text after its first "<", without ">",
// split at ",". Returns false, leaving `fields` alone, when that part is missing or its first
// field is not "temperature".
bool temperatureFields(const QString &text, QStringList &fields);

// Degrees Celsius of a raw sensor value, in single precision; readings above 69 are shown as
// 40.58.
float temperatureCelsius(int raw);

} // namespace ReplyText

namespace ReplyText {

// What a newer reply must share with an older one to make it stale: the key and the fields that
// name the one thing the reply restates in whole (a wall, a screen, an input, a scene, a window).
// Empty for a reply that nothing makes stale: a partial list, a board answer, a text that is not
// one frame of such a key.
QString staleKey(const QString &text);

} // namespace ReplyText
