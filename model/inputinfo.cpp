/*
 * Compares input records, stores them in a binary stream, and builds, edits and searches the
 * IP-stream decoder list. The stream carries no field names, so a reader spelled out here takes
 * its fields in exactly the order its writer puts them; changing one side alone shifts the values
 * that follow. In a decoder list the key is a record's inputIndex, not its position. Edits reach
 * each matching record, while searches stop at the first match and otherwise fall back to the head
 * of the list.
 */
#include "model/inputinfo.h"

#include <QCoreApplication>
#include <QtDebug>

#include "model/recordfields.h"
#include "model/recordread.h"
#include "model/streamutil.h"
#include "model/logcategory.h"

bool InputOsdInfo::operator==(const InputOsdInfo &o) const
{
    return text == o.text && location == o.location && backColor == o.backColor
        && transparency == o.transparency && fontSize == o.fontSize && fontColor == o.fontColor;
}

bool InputResolutionInfo::operator==(const InputResolutionInfo &o) const
{
    return hTotal == o.hTotal && hActive == o.hActive && hBlanking == o.hBlanking
        && hStart == o.hStart && hSync == o.hSync && hPol == o.hPol && vTotal == o.vTotal
        && vActive == o.vActive && vBlanking == o.vBlanking && vStart == o.vStart
        && vSync == o.vSync && vPol == o.vPol && pixelClock == o.pixelClock;
}

// A field added to InputInfo has to be added here too, or records that differ only in it compare
// equal; WallInputInfo relies on this operator when it compares its lists.
bool InputInfo::operator==(const InputInfo &o) const
{
    return source == o.source && channel == o.channel && index == o.index
        && boardID == o.boardID && machineID == o.machineID && type == o.type
        && name == o.name && subWinNames == o.subWinNames && ipcNames == o.ipcNames
        && extraNames == o.extraNames && ipsSplitModel == o.ipsSplitModel && state == o.state
        && winSize == o.winSize && conSize == o.conSize && inputParam == o.inputParam
        && osdInfo == o.osdInfo && colorValues == o.colorValues && boardInfo == o.boardInfo
        && switchState == o.switchState && switchChannel == o.switchChannel
        && ipAddress == o.ipAddress && netMask == o.netMask && gateway == o.gateway
        && resolution == o.resolution;
}

bool ExternInfo::operator==(const ExternInfo &o) const
{
    return extIndex == o.extIndex && extValue == o.extValue && name == o.name
        && splitModel == o.splitModel && resolutionIndex == o.resolutionIndex
        && boardType == o.boardType && inputs == o.inputs && sourceType == o.sourceType
        && boardNo == o.boardNo && machineNo == o.machineNo && wallNo == o.wallNo
        && outputBit == o.outputBit && winCount == o.winCount && channels == o.channels
        && extParamA == o.extParamA && extParamB == o.extParamB && rect == o.rect;
}

IPCStreamInfo IPCStreamInfo::emptySlot()
{
    // The text is translated at each call, so it follows the translator installed at that moment,
    // and slots made under different languages compare unequal. The stream parameters keep their
    // defaults of -1 and 0.
    IPCStreamInfo slot;
    slot.url = QCoreApplication::translate("Globals", "null");
    return slot;
}

QDataStream &operator<<(QDataStream &s, const InputResolutionInfo &r)
{
    // The casts fix each value at 32 bits, so the 13 fields always take 52 bytes.
    s << qint32(r.hTotal) << qint32(r.hActive) << qint32(r.hBlanking) << qint32(r.hStart)
      << qint32(r.hSync) << qint32(r.hPol) << qint32(r.vTotal) << qint32(r.vActive)
      << qint32(r.vBlanking) << qint32(r.vStart) << qint32(r.vSync) << qint32(r.vPol)
      << qint32(r.pixelClock);
    return s;
}

static void readResolution(QDataStream &s, InputResolutionInfo &r)
{
    s >> r.hTotal >> r.hActive >> r.hBlanking >> r.hStart >> r.hSync >> r.hPol >> r.vTotal
        >> r.vActive >> r.vBlanking >> r.vStart >> r.vSync >> r.vPol >> r.pixelClock;
}

QDataStream &operator>>(QDataStream &s, InputResolutionInfo &r)
{
    InputResolutionInfo tmp;
    readResolution(s, tmp);
    // The first error stays in the stream status, so one test after all 13 reads covers each of
    // them.
    if (s.status() == QDataStream::Ok)
        r = tmp;
    return s;
}

// The fields and their stored order are the record's list (model/recordfields.h).
QDataStream &operator<<(QDataStream &s, const InputInfo &in)
{
    return RecordFields::write(s, in);
}

QDataStream &operator>>(QDataStream &s, InputInfo &in)
{
    return StreamUtil::readRecord(s, in, [&s](InputInfo &t) { RecordFields::read(s, t); });
}

QDataStream &operator<<(QDataStream &s, const WallInputInfo &w)
{
    // channelCount is a value of its own: it is not derived from inputs here, nor compared with
    // the size of the list when read back.
    s << qint32(w.channelCount) << qint32(w.wallInputParam);
    StreamUtil::writeList(s, w.inputs);
    return s;
}

QDataStream &operator>>(QDataStream &s, WallInputInfo &w)
{
    WallInputInfo tmp;
    s >> tmp.channelCount >> tmp.wallInputParam;
    // The list is tried only when both numbers arrived, so that no list size is taken from a
    // stream that has already failed.
    if (s.status() == QDataStream::Ok)
        StreamUtil::readList(s, tmp.inputs);
    if (s.status() == QDataStream::Ok)
        w = tmp;
    return s;
}

QDataStream &operator<<(QDataStream &s, const ExternInfo &e)
{
    // The stored order differs from the order of declaration: extIndex, wallNo and extValue come
    // near the end. The two arrays are written without a count, so their size is part of the
    // format: between name and rect lie 25 ints, 100 bytes, 8 of them from the four channel pairs.
    s << e.name;
    s << qint32(e.splitModel) << qint32(e.resolutionIndex) << qint32(e.boardType);
    s << qint32(e.sourceType) << qint32(e.boardNo) << qint32(e.machineNo);
    s << qint32(e.outputBit) << qint32(e.winCount);
    for (const ExternChannel &c : e.channels)
        s << qint32(c.local) << qint32(c.global);
    s << qint32(e.extParamA) << qint32(e.extParamB);
    for (int v : e.inputs)
        s << qint32(v);
    s << qint32(e.extIndex) << qint32(e.wallNo) << qint32(e.extValue);
    s << e.rect;
    return s;
}

QDataStream &operator>>(QDataStream &s, ExternInfo &e)
{
    ExternInfo tmp;
    s >> tmp.name;
    s >> tmp.splitModel >> tmp.resolutionIndex >> tmp.boardType;
    s >> tmp.sourceType >> tmp.boardNo >> tmp.machineNo;
    s >> tmp.outputBit >> tmp.winCount;
    // The loop length comes from the struct, not from the stream, so damaged data cannot make it
    // run past the array.
    for (ExternChannel &c : tmp.channels)
        s >> c.local >> c.global;
    s >> tmp.extParamA >> tmp.extParamB;
    for (int &v : tmp.inputs)
        s >> v;
    s >> tmp.extIndex >> tmp.wallNo >> tmp.extValue;
    s >> tmp.rect;
    if (s.status() == QDataStream::Ok)
        e = tmp;
    return s;
}

QDataStream &operator<<(QDataStream &s, const IPCStreamInfo &i)
{
    s << i.url << i.streamName << qint32(i.streamParamA) << qint32(i.streamParamB);
    return s;
}

QDataStream &operator>>(QDataStream &s, IPCStreamInfo &i)
{
    IPCStreamInfo tmp;
    s >> tmp.url >> tmp.streamName >> tmp.streamParamA >> tmp.streamParamB;
    if (s.status() == QDataStream::Ok)
        i = tmp;
    return s;
}

QDataStream &operator<<(QDataStream &s, const StreamDecInfo &d)
{
    s << qint32(d.inputIndex) << qint32(d.splitMode);
    // The list is written at its actual size, not at SlotCount. A record read back may therefore
    // hold other than 16 slots, and setSlot and findSlot test the real size.
    StreamUtil::writeList(s, d.streams);
    return s;
}

QDataStream &operator>>(QDataStream &s, StreamDecInfo &d)
{
    StreamDecInfo tmp;
    s >> tmp.inputIndex >> tmp.splitMode;
    if (s.status() == QDataStream::Ok)
        StreamUtil::readList(s, tmp.streams);
    if (s.status() == QDataStream::Ok)
        d = tmp;
    return s;
}

namespace StreamDec {

QList<StreamDecInfo> buildList(const QList<InputInfo> &inputs, int count)
{
    // With 12 channels, a count of 20 becomes 12. A negative count passes this test and yields an
    // empty list, because the loop below never runs.
    if (count > inputs.size()) {
        qCWarning(lcModel) << LOG_WHERE("StreamDec::buildList") << "count" << count << "beyond"
                   << inputs.size() << "channels; cut";
        count = inputs.size();
    }
    QList<StreamDecInfo> list;
    const IPCStreamInfo empty = IPCStreamInfo::emptySlot();
    for (int n = 0; n < count; ++n) {
        StreamDecInfo rec;
        // The key is the channel's own index rather than n; the two can differ if the channel list
        // is not in index order.
        rec.inputIndex = inputs.at(n).index;
        rec.splitMode = inputs.at(n).ipsSplitModel;
        for (int i = 0; i < StreamDecInfo::SlotCount; ++i)
            rec.streams.append(empty);
        qCDebug(lcModel) << "initStreamDecInfo" << n << rec.inputIndex;
        list.append(rec);
    }
    return list;
}

bool setRecord(QList<StreamDecInfo> &list, int input, const StreamDecInfo &record)
{
    bool matched = false;
    for (StreamDecInfo &rec : list) {
        if (rec.inputIndex != input)
            continue;
        // The key is overwritten as well: storing a record with inputIndex 5 under input 3 means
        // that it is found under 5 from then on. The loop goes on after a match so that duplicates
        // stay alike.
        rec.inputIndex = record.inputIndex;
        rec.splitMode = record.splitMode;
        rec.streams = record.streams;
        qCDebug(lcModel) << "Stream Save:" << rec.inputIndex << rec.splitMode;
        matched = true;
    }
    return matched;
}

bool setSlot(QList<StreamDecInfo> &list, int input, int slot, const IPCStreamInfo &entry)
{
    bool matched = false;
    for (StreamDecInfo &rec : list) {
        // A slot outside the record only skips that record. With 16 slots, slot 15 is the last one
        // accepted; slot 16 leaves the record as it was, and the result is false unless another
        // match is longer.
        if (rec.inputIndex != input || slot < 0 || slot >= rec.streams.size())
            continue;
        rec.streams[slot] = entry;
        matched = true;
    }
    return matched;
}

// Returns a copy, so changes have to go back through setRecord or setSlot. A caller that must tell
// a real match from the fallback has to compare the returned inputIndex with input; the empty
// record has index 0 and no slots at all.
StreamDecInfo findRecord(const QList<StreamDecInfo> &list, int input)
{
    for (const StreamDecInfo &rec : list) {
        if (rec.inputIndex == input)
            return rec;
    }
    if (list.isEmpty()) {
        qCWarning(lcModel) << LOG_WHERE("StreamDec::findRecord") << "empty decoder list, input" << input;
        return StreamDecInfo();
    }
    return list.first();
}

IPCStreamInfo findSlot(const QList<StreamDecInfo> &list, int input, int slot)
{
    // Negative slots are turned away first, because the tests below check only the upper bound
    // before calling at().
    if (slot < 0) {
        qCWarning(lcModel) << LOG_WHERE("StreamDec::findSlot") << "slot out of range" << slot;
        return IPCStreamInfo::emptySlot();
    }
    for (const StreamDecInfo &rec : list) {
        // A matching record that is too short does not end the search; a later duplicate may still
        // have the slot.
        if (rec.inputIndex == input && slot < rec.streams.size())
            return rec.streams.at(slot);
    }
    // first() needs a non-empty list, hence the order of the two tests. The stream returned here
    // can belong to another input.
    if (!list.isEmpty() && slot < list.first().streams.size())
        return list.first().streams.at(slot);
    qCWarning(lcModel) << LOG_WHERE("StreamDec::findSlot") << "no slot" << slot << "for input" << input;
    return IPCStreamInfo::emptySlot();
}

} // namespace StreamDec
