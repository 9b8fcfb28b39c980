#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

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

// What a reply means to the replies around it, for keeping the processor's order of meaning.
enum OrderRole : unsigned {
    ChoosesWall = 1u << 0,    // changes the wall the replies after it are filed under
    FramesWall = 1u << 1,     // sets what the replies after it are read against: the wall's layout or inputs
    FiledUnderWall = 1u << 2, // filed under the wall shown, or the wall it names, as the replies before left the walls
    StacksWindow = 1u << 3,   // puts a window of the canvas on top of those before it
    FindsWindow = 1u << 4,    // reads every window of the canvas as the replies before it left them
    ListsScene = 1u << 5,     // adds a scene to the wall's list after those before it
    ReadsFrame = 1u << 6,     // is read against the wall's layout and inputs as the replies before it set them
};
constexpr unsigned kOrderRoleCount = 7;

// What the mailbox reads of one reply text (link/REPLYPATH.md, step 3).
struct Standing
{
    // What a newer reply must share with an older one to make it stale: the key and what names
    // the one thing the reply restates in whole (a wall, a screen, an input, a scene, a window,
    // a board's block). Empty for a reply that nothing makes stale: a partial list, a window in
    // a group, an answer that keeps part of the stored block, a text that is not one frame of
    // such a key.
    QString key;
    // OrderRole bits; a text of several frames takes every role.
    unsigned roles = 0;
    // A window report: the window it restates whole (-1: none).
    int window = -1;
    // The windows it reads or changes as the replies before it left them (the window states).
    QVector<int> names;
};
Standing standing(const QString &text);

} // namespace ReplyText
