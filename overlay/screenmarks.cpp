/*
 * Turns line and marker settings into fixed-size byte arrays for an output card, and keeps the
 * colour list whose positions stand for line colours. A placing builder checks its numbers, takes
 * the shared first bytes from head(), then writes its fields over the zeros that follow. A refusal
 * at either stage comes back as an empty array, which a caller has to test for. No state passes
 * between calls except the colour list, built on first use.
 */
#include "overlay/screenmarks.h"

#include "model/globals.h"
#include "model/logwhere.h"

#include <QColor>
#include <QComboBox>
#include <QIcon>
#include <QListView>
#include <QSet>
#include <QStandardItemModel>
#include <QPixmap>
#include <QtDebug>

namespace ScreenMarks {

namespace {

constexpr int kMax12 = 0xFFF;

bool fits(int value, int max, const char *what, const char *caller)
{
    if (value >= 0 && value <= max)
        return true;
    qWarning() << LOG_WHERE(caller) << what << value << "outside 0 to" << max << ", nothing sent";
    return false;
}

// Bytes 0 to 5 of every payload, with bytes 6 to 14 zero.
QByteArray head(const Address &to, quint8 command, const char *caller)
{
    if (!fits(to.machineId, 0xFF, "machine", caller) || !fits(to.deviceId, 0xFF, "device", caller))
        return QByteArray();
    // Placing builders add the mask to flags in the upper half of byte 6, so it must be a single
    // bit of the lower half: output 8 with 0x20 gives 0x28.
    if (to.outputMask != 1 && to.outputMask != 2 && to.outputMask != 4 && to.outputMask != 8) {
        qWarning() << LOG_WHERE(caller) << "output mask" << to.outputMask << "is not one output, nothing sent";
        return QByteArray();
    }
    QByteArray p(kPayloadSize, '\0');
    p[0] = char(0x0F);
    p[1] = char(to.machineId);
    p[2] = char(0x04);
    p[3] = char(0x00);
    p[4] = char(to.deviceId);
    p[5] = char(command);
    return p;
}

// Overwrites in place. The bytes must end within the payload, or replace() would lengthen it; the
// furthest use, 3 bytes at 11, ends at byte 13.
void put(QByteArray &p, int at, const QByteArray &bytes)
{
    p.replace(at, bytes.size(), bytes);
}

// A show/hide payload: byte `at` names the line or marker (0xFF: all of them), the byte after it
// shows or hides it. Lines sit at byte 8, markers at byte 10.
QByteArray showHide(const Address &to, int at, quint8 number, bool show, const char *caller)
{
    QByteArray p = head(to, kShowHide, caller);
    if (p.isEmpty())
        return p;
    p[6] = char(to.outputMask);
    p[7] = char(0x01);
    p[at] = char(number);
    p[at + 1] = char(show ? 0x01 : 0x00);
    return p;
}

// Shows or hides line or marker `number` (1 to `count`).
QByteArray showNumbered(const Address &to, int at, int number, int count, const char *what, bool show,
                        const char *caller)
{
    if (!fits(number, count, what, caller) || number < 1)
        return QByteArray();
    return showHide(to, at, quint8(number), show, caller);
}

constexpr int kLineSlot = 8;
constexpr int kMarkerSlot = 10;
// Lies above both counts, so it cannot match a line or marker number; showNumbered() would refuse
// it, so clearing calls showHide() directly.
constexpr quint8 kAll = 0xFF;

} // namespace

QByteArray pack(int a, int b)
{
    // A value over 4095 would spill into its neighbour's bits. 1920 and 1080 (0x780 and 0x438)
    // become 78 04 38.
    a = qBound(0, a, kMax12);
    b = qBound(0, b, kMax12);
    QByteArray out(3, '\0');
    out[0] = char(a >> 4);
    out[1] = char(((a & 0x0F) << 4) | (b >> 8));
    out[2] = char(b & 0xFF);
    return out;
}

QByteArray markerShow(const Address &to, int number, bool show)
{
    return showNumbered(to, kMarkerSlot, number, kMarkers, "marker", show, "ScreenMarks::markerShow");
}

QByteArray markerPosition(const Address &to, int index, int cropX, int cropY, int displayX, int displayY)
{
    const char *caller = "ScreenMarks::markerPosition";
    if (!fits(index, kMarkers - 1, "marker index", caller) || !fits(cropX, kMax12, "crop x", caller)
        || !fits(cropY, kMax12, "crop y", caller) || !fits(displayX, kMax12, "display x", caller)
        || !fits(displayY, kMax12, "display y", caller))
        return QByteArray();
    QByteArray p = head(to, kMarkerPlace, caller);
    if (p.isEmpty())
        return p;
    // Position and size share one command; the upper half of byte 6 tells them apart, 2 here and 1
    // in markerSize(). Index 15 on output 4 gives 24 8F in bytes 6 and 7.
    p[6] = char(0x20 + to.outputMask);
    p[7] = char(0x80 + index);
    put(p, 8, pack(cropX, cropY));
    put(p, 11, pack(displayX, displayY));
    return p;
}

QByteArray markerSize(const Address &to, int index, int width, int height)
{
    const char *caller = "ScreenMarks::markerSize";
    if (!fits(index, kMarkers - 1, "marker index", caller) || !fits(width, kMax12, "width", caller)
        || !fits(height, kMax12, "height", caller))
        return QByteArray();
    QByteArray p = head(to, kMarkerPlace, caller);
    if (p.isEmpty())
        return p;
    p[6] = char(0x10 + to.outputMask);
    p[7] = char(0x80 + index);
    put(p, 11, pack(width, height));
    return p;
}

QByteArray clearMarkers(const Address &to)
{
    return showHide(to, kMarkerSlot, kAll, false, "ScreenMarks::clearMarkers");
}

QByteArray linePlacement(const Address &to, int index, int x, int y, int width, int height, int colorIndex)
{
    const char *caller = "ScreenMarks::linePlacement";
    if (!fits(index, kLines - 1, "line index", caller) || !fits(x, kMax12, "x", caller)
        || !fits(y, kMax12, "y", caller) || !fits(width, kMax12, "width", caller)
        || !fits(height, kMax12, "height", caller))
        return QByteArray();
    if (!isColorIndex(colorIndex)) {
        qWarning() << LOG_WHERE(caller) << "colour" << colorIndex << "outside the colour list, nothing sent";
        return QByteArray();
    }
    QByteArray p = head(to, kLinePlace, caller);
    if (p.isEmpty())
        return p;
    // Index and output share this byte, so the coordinates start one byte earlier than a marker's:
    // index 3 on output 2 gives 0x80 + 48 + 2 = 0xB2, and index 7 on output 8 still fits with
    // 0xF8.
    p[6] = char(0x80 + 16 * index + to.outputMask);
    put(p, 7, pack(x, y));
    put(p, 10, pack(width, height));
    p[13] = char(colorIndex);
    return p;
}

QByteArray lineShow(const Address &to, int number, bool show)
{
    return showNumbered(to, kLineSlot, number, kLines, "line", show, "ScreenMarks::lineShow");
}

QByteArray clearLines(const Address &to)
{
    return showHide(to, kLineSlot, kAll, false, "ScreenMarks::clearLines");
}

QStringList forwardItems(const QByteArray &payload)
{
    QStringList items;
    // The cast keeps bytes from 0x80 up positive where char is signed; the zero fill gives 0x0F
    // its two digits, "0F".
    for (char c : payload)
        items << QStringLiteral("%1").arg(quint8(c), 2, 16, QLatin1Char('0')).toUpper();
    return items;
}

// Sorting or filtering this list would change the colour of lines stored by index.
const QStringList &colorNames()
{
    static const QStringList names = QColor::colorNames();
    return names;
}

bool isColorIndex(int index)
{
    return index >= 0 && index < colorNames().size() && index <= 0xFF;
}

// Appends without clearing, so a row equals its colour index only when the box comes in empty.
void fillColorList(QComboBox *box)
{
    // Qt's names are English words: in Chinese the swatch goes with the colour's code instead.
    const bool english = Globals::languageIndex == 2;
    auto *rows = qobject_cast<QListView *>(box->view());
    QSet<QString> listed;
    for (const QString &name : colorNames()) {
        const QColor colour(name);
        QPixmap swatch(25, 20);
        swatch.fill(colour);
        // Duplicates are judged by this shown text, so with English names, which all differ, no
        // row is hidden. As codes, "aqua" and "cyan" both read #00FFFF and only "aqua" is offered.
        const QString text = english ? name : colour.name().toUpper();
        box->addItem(QIcon(swatch), text);
        box->setIconSize(QSize(25, 20));
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Two names of one colour ("darkgray", "darkgrey") read the same as codes: the list
        // offers the first; the second keeps its index, which a stored line may still hold.
        if (listed.contains(text)) {
            // Disabling keeps keys and the wheel from landing on the row, hiding takes it out of
            // the popup; removing it would shift the index of every later colour.
            const int row = box->count() - 1;
            if (auto *model = qobject_cast<QStandardItemModel *>(box->model()))
                model->item(row)->setEnabled(false);
            if (rows)
                rows->setRowHidden(row, true);
        }
        listed.insert(text);
    }
}

} // namespace ScreenMarks
