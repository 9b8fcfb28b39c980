#pragma once

#include <QString>
#include <QStringList>

// Every key the processor answers with, and what each one is, in one table: its parser, the
// fields that name the one thing it restates, the field naming its wall, its roles in the
// mailbox's order, how a wall's read treats it, whether its query is the read's fence, the fields
// its answer repeats from its query, whether that query is always answered and whether it reads
// the canvas's windows. The rows are link/replykeys.def, which the dispatcher's table of handlers
// expands too. The mailbox, the send checks, the sync, the dispatcher and the wall's read all ask
// here (link/REPLYPATH.md).
namespace ReplyKeys {

// How a wall's read treats a reply while it runs.
enum class ReadPart {
    Live,     // not the read's: applied at once (the link, temperature, windows' states, boards,
              // the current wall the processor chooses)
    Gathered, // a fact of the wall read, or of the device: gathered apart, taken at the read's end
    Listed,   // one item of the read's last lists (scenes, windows): kept apart as reported
    LiveAndAfterRead, // applied at once for whoever asked (a board answer), and written again at
                      // the read's end after the facts that came before it
};

// What a wall's read counts of its layout's answer from a frame. The processor sends the rest of
// what it reports of the wall after every layout answer: each screen, each CBD area, one frame of
// each report that comes once (the picture, the banner, the display units' control, the output
// timing) and each preview board it has. The rows marked here are the whole of that rest: the read
// owes each of them once the layout's answer came (WallRead::missingParts).
enum class ScreenPart {
    NoScreens,   // no part of the layout's answer
    OwesScreens, // the wall's layout: its rows times columns screens and its CBD areas are owed
    ScreenCame,  // one screen's report
    AreaCame,    // one CBD area's report
    OnceCame,    // a report the layout's answer brings once
    BoardCame,   // one preview board's report, by its position: owed once the processor reported
                 // that board after a layout's answer on this link (one without boards reports none)
};

// What the operator is told of an answer a failed read did not get.
enum class Missing {
    AsQueried,         // the query's text
    WallCountMissing,  // the number of walls
    InputCountMissing, // a wall's input count; the read's end when its query is the fence
    InputMissing,      // one input of a wall
    LayoutMissing,     // a wall's layout
    // Parts of the layout's answer (ScreenPart): named with the wall, and the screens and areas
    // by number.
    ScreensMissing,
    CbdAreasMissing,
    PictureMissing,
    BannerMissing,
    ScreenControlMissing,
    OutputTimingMissing,
    PreviewBoardsMissing,
};

struct Key
{
    const char *key;
    // The record parser of link/replyparsers*.cpp: true when the fields make a record.
    bool (*parses)(const QStringList &fields);
    // Leading fields that name the one thing the reply restates in whole; -1: nothing makes
    // it stale (a partial list, each board answer, a reply stored by arrival).
    int namingFields;
    // The field naming the wall the reply is filed under; -1: the wall shown (or none).
    int wallField;
    unsigned roles; // ReplyText::OrderRole
    ReadPart read;
    // The query it answers ("<webget,webmode," ...); empty when no query of the client asks it.
    const char *query;
    // The leading fields its answer repeats from that query (the machine, the wall, the input),
    // by which a sync tells the answer to each of its queries; 0: a sync does not take its answers
    // one by one.
    int echoedFields;
    // The processor answers that query in every case (a list answers nothing when empty).
    bool alwaysAnswered;
    // Its query, sent after the read's lists, is the read's fence: the read ends at its answer.
    bool fence;
    // The reply reads or changes the canvas's windows: the canvas takes its record before it.
    bool readsCanvas;
    // The windows it names, for the mailbox: the field naming the first (-1: none) and the
    // fields from one to the next (0: it names one, a window report, which restates that window
    // whole and may replace its older report across others; link/REPLYPATH.md).
    int windowField = -1;
    int windowStep = 0;
    // The field holding a window report's output group: a report in a group (1 to 72) makes the
    // client send the group's opens back and reads the group's other windows (-1: none).
    int groupField = -1;
    // Answers told apart by their field count: the counts whose answer writes its whole block and
    // so restates it (0: none named, any count restates).
    int wholeCounts[2] = {0, 0};
    ScreenPart screens = ScreenPart::NoScreens;
    // Its answer goes on with more frames of the same answer, which stand where it stands.
    bool answerGoesOn = false;
    Missing missing = Missing::AsQueried;
};

// The number of rows of link/replykeys.def.
constexpr int kCount = 0
#define REPLY_KEY(...) +1
#include "link/replykeys.def"
#undef REPLY_KEY
    ;

// The table, in the order the dispatcher lists the keys (kCount rows).
const Key *begin();
const Key *end();
// The row of `key`, or nullptr for a key not known.
const Key *find(const QString &key);
QStringList keys();
// The row whose query is the read's fence.
const Key &fence();

// The wall a frame of `key` names in its fields, or -1 when it names none or the field is not
// a number.
int namedWall(const QString &key, const QStringList &fields);

} // namespace ReplyKeys
