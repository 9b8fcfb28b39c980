/*
 * Builds the shared channel table: setUp gives it its shape and look, the row builders turn
 * records into 18 texts, and setRow puts those into cells. A row is eight leading texts, which
 * differ by kind of row, followed by the ten from boardCells, so both parts have to keep to the
 * header order. Fitting the columns comes after filling, because it measures the contents, and an
 * event filter repeats it when the looks change. The selection helpers work on whole rows.
 */
#include "config/input/channeltable.h"

#include "model/globals.h"
#include "model/inputclass.h"
#include "model/logwhere.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>
#include <QTableWidget>
#include <QEvent>
#include <QtDebug>

#include <algorithm>

namespace {

// In column order, matching the Column enum. The macro only marks the texts for translation;
// headers() looks them up when called, under the same context, so the language in force at that
// moment counts.
const char *const kHeaders[ChannelTable::kColumnCount] = {
    QT_TRANSLATE_NOOP("CFGInputChannel", "Index"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "Name"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "Channel"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "BoardID"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "MachineID"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "Type"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "Source"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "State"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "winSize"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "conSize"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "inputPixel"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "outputPixel"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "inputVfreq;"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "outputVfreq"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "Contrast"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "offset"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "Gain"),
    QT_TRANSLATE_NOOP("CFGInputChannel", "Overlay"),
};

// Widths of columns 0 to 6; setUp takes the number of leading columns from the array's size.
constexpr int kLeadWidths[] = {48, 148, 57, 52, 72, 72, 68};
constexpr int kOtherWidth = 80;
constexpr int kRowHeight = 21;

QString n(int value)
{
    return QString::number(value);
}

QString tuple(std::initializer_list<int> values)
{
    QStringList parts;
    for (int v : values)
        parts << n(v);
    return QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Reads four consecutive values starting at `first`: with first 14 and 0, 0, 1920, 1080 at
// positions 14 to 17, the text is "(0,0,1920x1080)".
QString rectTuple(const BoardWindowInfo &w, int first)
{
    const auto &d = w.data;
    return QStringLiteral("(%1,%2,%3x%4)").arg(d[first]).arg(d[first + 1]).arg(d[first + 2]).arg(d[first + 3]);
}

QString stateText(bool state)
{
    return state ? QCoreApplication::translate("CFGInputChannel", "True")
                 : QCoreApplication::translate("CFGInputChannel", "False");
}

} // namespace

namespace ChannelTable {

QStringList headers()
{
    QStringList out;
    for (const char *h : kHeaders)
        out << QCoreApplication::translate("CFGInputChannel", h);
    return out;
}

void setUp(QTableWidget *table, int rows, bool fixedWidths)
{
    // Clearing also drops the header items, so the labels are set afterwards, and after the column
    // count, since labels beyond the existing columns are ignored.
    table->clear();
    table->setColumnCount(kColumnCount);
    table->setHorizontalHeaderLabels(headers());
    table->setRowCount(rows);
    for (int c = 0; c < int(sizeof kLeadWidths / sizeof kLeadWidths[0]); ++c)
        table->setColumnWidth(c, kLeadWidths[c]);
    // Without fixedWidths, columns 7 and up are left at whatever width they have.
    if (fixedWidths) {
        for (int c = int(sizeof kLeadWidths / sizeof kLeadWidths[0]); c < kColumnCount; ++c)
            table->setColumnWidth(c, kOtherWidth);
    }
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->verticalHeader()->setHidden(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setDragEnabled(false);
    table->setContentsMargins(0, 0, 0, 0);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In this mode a click toggles a row and leaves the others selected, which is why
    // selectPressedRow exists to narrow the selection to one.
    table->setSelectionMode(QAbstractItemView::MultiSelection);
}

QStringList boardCells(const BoardBasicInfo &b, const BoardWindowInfo &w)
{
    const auto &B = b.data;
    const auto &W = w.data;
    // Ten texts in the order of columns 8 to 17; adding or moving one shifts the cells against the
    // header.
    return {rectTuple(w, 14),
            rectTuple(w, 18),
            n(B[9]) + QLatin1Char('x') + n(B[10]),
            n(B[12]) + QLatin1Char('x') + n(B[13]),
            n(B[11]),
            n(B[14]),
            // The contrast triple lists its second value first.
            tuple({W[6], W[5], W[7]}),
            tuple({W[8], W[9], W[10]}),
            tuple({W[11], W[12], W[13]}),
            tuple({W[22], W[23], W[24], W[25]})};
}

QStringList inputRow(const InputInfo &in)
{
    // The index is stored from 0 and shown from 1, while the channel number is shown as stored.
    return QStringList{n(in.index + 1),
                       in.name,
                       n(in.channel),
                       n(in.boardID),
                       n(in.machineID),
                       InputClass::cellName(in.type),
                       Globals::getSourceTypeName(in.source),
                       stateText(in.state)}
        + boardCells(in.boardInfo.basic, in.boardInfo.window);
}

QStringList diagramInputRow(const InputInfo &in)
{
    const BoardBasicInfo &b = in.boardInfo.basic;
    // Unlike inputRow, the first column repeats the channel number, and type, source and state
    // come from the board's basic block, the state as a plain number.
    return QStringList{n(in.channel),
                       in.name,
                       n(in.channel),
                       n(in.boardID),
                       n(in.machineID),
                       Globals::getInputTypeName(b.data[5]),
                       Globals::getSourceTypeName(b.data[6]),
                       n(b.data[7])}
        + boardCells(b, in.boardInfo.window);
}

QStringList diagramOutputRow(const BoardBasicInfo &b, const BoardWindowInfo &w)
{
    const auto &B = b.data;
    // Output numbers count from 0 in the block: 0 is shown as 1 and named "Output1". The board ID
    // sits at position 3 and the machine ID at 2, the reverse of the column order.
    return QStringList{n(B[0] + 1),
                       QCoreApplication::translate("CFGDeviceMap", "Output%1").arg(B[0] + 1),
                       n(B[0] + 1),
                       n(B[3]),
                       n(B[2]),
                       Globals::getOutputTypeName(B[5]),
                       Globals::getSourceTypeName(B[6]),
                       n(B[7])}
        + boardCells(b, w);
}

QStringList sourcesOfClass(int classIndex)
{
    // Takes a combo position, one less than the class code: position 2 is class 3 and offers SDI
    // alone.
    switch (classIndex) {
    case 0:
        return {"DVI", "HDMI"};
    case 1:
        return {"VGA", "AV", "YPbPr", "DVI", "HDMI", "S-Video"};
    case 2:
        return {"SDI"};
    case 3:
        return {"Ethernet"};
    case 4:
        return {"Fiber"};
    case 5:
        return {"IP Stream"};
    case 6:
        return {"DP/HDMI1.4"};
    default:
        return {};
    }
}

QStringList allSourceNames()
{
    QStringList out;
    // These are source codes in display order, so a position is not a code: code 10 stands at
    // position 6, and code 11 at position 9.
    for (int kind : {1, 2, 3, 4, 5, 6, 10, 7, 8, 11, 12})
        out << Globals::getSourceTypeName(kind);
    return out;
}

QStringList inputClassNames()
{
    QStringList out;
    for (int code = 1; code <= 7; ++code)
        out << Globals::getInputTypeName(code);
    return out;
}

namespace {

void widenColumns(QTableWidget *table)
{
    QHeaderView *header = table->horizontalHeader();
    // The last column is left out because setUp makes it stretch. Widths only grow: a column at 80
    // that needs 120 becomes 120, one that needs 50 stays at 80.
    for (int c = 0; c + 1 < table->columnCount(); ++c) {
        // Through the base class: QTableView keeps its override protected.
        const int wanted = qMax(static_cast<QAbstractItemView *>(table)->sizeHintForColumn(c),
                                header->sectionSizeHint(c));
        if (wanted > table->columnWidth(c))
            table->setColumnWidth(c, wanted);
    }
}

// Fits the columns again when the table's looks can have changed (the style sheet is set on
// the dialog after the table was filled).
class ColumnFitter : public QObject
{
public:
    // The table is the parent and deletes the fitter with itself, so m_table stays valid for the
    // fitter's use. The object name is what fitColumnsToTexts searches for.
    explicit ColumnFitter(QTableWidget *table) : QObject(table), m_table(table)
    {
        setObjectName(QStringLiteral("ColumnFitter"));
        table->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::Polish:
            if (watched == m_table)
                widenColumns(m_table);
            break;
        default:
            break;
        }
        // False passes the event on, so the table still handles its own show and style changes.
        return false;
    }

private:
    QTableWidget *m_table;
};

} // namespace

void fitColumnsToTexts(QTableWidget *table)
{
    // Keeps it to one fitter per table however often the table is refilled; otherwise each call
    // would add another filter.
    if (!table->findChild<QObject *>(QStringLiteral("ColumnFitter"), Qt::FindDirectChildrenOnly))
        new ColumnFitter(table);
    widenColumns(table);
}

void setRow(QTableWidget *table, int row, const QStringList &cells)
{
    // Surplus texts are dropped, and with too few the remaining cells keep their items. setItem
    // takes ownership of the new item and deletes the one it replaces.
    for (int c = 0; c < cells.size() && c < table->columnCount(); ++c)
        table->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

QList<int> rowsOf(const QList<QTableWidgetItem *> &items)
{
    QSet<int> seen;
    QList<int> rows;
    // Selecting a full row yields an item per column, so rows are collected once. Items in rows 5,
    // 2, 5 give 2, 5 after the sort.
    for (const QTableWidgetItem *item : items) {
        if (item && !seen.contains(item->row())) {
            seen.insert(item->row());
            rows << item->row();
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void selectOnlyRow(QTableWidget *table, int row)
{
    if (row < 0 || row >= table->rowCount())
        return;
    // Going through the selection model replaces the selection in spite of MultiSelection mode;
    // the Rows flag widens the one index to its whole row.
    table->selectionModel()->select(table->model()->index(row, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void selectPressedRow(QTableWidget *table, QTableWidgetItem *item)
{
    if (item)
        selectOnlyRow(table, item->row());
}

int boundedTotal(int total, const char *what)
{
    // kMaxChannels itself passes, but one more gives 0 rather than the limit, so an implausible
    // total leads to an empty list, not a full one.
    if (total >= 0 && total <= kMaxChannels)
        return total;
    qWarning() << LOG_WHERE("ChannelTable::boundedTotal") << what << total << "is outside 0 to"
               << kMaxChannels << "- taken as 0";
    return 0;
}

} // namespace ChannelTable
