/*
 * Shows the output channels in a table that can only be looked at; the constructor fills it from
 * the stored board records. Class, source and open state are drawn as disabled widgets in their
 * cells, and the position functions translate a record's code into an entry of the matching name
 * list. Names and positions are tied together by order alone, so a change to one needs the same
 * change to the other.
 */
#include "config/input/cfgoutputchannel.h"

#include "config/input/channeltable.h"
#include "model/globals.h"

#include "ui_cfgoutputchannel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QtDebug>

using namespace ChannelTable;

namespace {

// The cell widgets fit the 21-pixel rows; the skin's combo and check-box sizes are for forms.
const char kComboStyle[] =
    "QComboBox {background-color:transparent;height:20px;border: 1px solid gray;}"
    "QToolTip {background-color:white;color:black;}"
    "QComboBox QAbstractItemView {background-color:#ffffff;}"
    "QComboBox {min-height:19px;max-height:19px;min-width:0px;font-size:12px;}";
const char kCheckStyle[] =
    "QCheckBox{background-color:transparent;}"
    "QCheckBox::indicator:checked:disabled{image:url(:/qss/qss/checkbox_checked.png);}";

// The order fixes the combo positions, as sourceNames and sourcePosition both walk this list: kind
// 10 is at position 6, before kind 7.
constexpr int kSourceKinds[] = {1, 2, 3, 4, 5, 6, 10, 7, 8};

// A disabled combo of `names` showing `position`; a value outside the names is shown as an
// extra item with `fallback`.
QComboBox *cellCombo(const QStringList &names, int position, const QString &fallback)
{
    auto *combo = new QComboBox;
    combo->setFocusPolicy(Qt::NoFocus);
    combo->setEnabled(false);
    combo->setMouseTracking(true);
    combo->setStyleSheet(QLatin1String(kComboStyle));
    combo->addItems(names);
    // A position of -1 means no match: the fallback text is appended and selected. After 14 class
    // names it becomes entry 14.
    if (position < 0) {
        combo->addItem(fallback);
        position = combo->count() - 1;
    }
    combo->setCurrentIndex(position);
    return combo;
}

} // namespace

CFGOutputChannel::CFGOutputChannel(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGOutputChannel)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    if (Globals::getDPIScaleSize(1) < 1)
        setWindowState(windowState() | Qt::WindowMaximized);
    setSpliceSourceInit();
    connect(ui->SpliceSource, &QTableWidget::itemPressed, this, &CFGOutputChannel::setSelectionClear);
}

CFGOutputChannel::~CFGOutputChannel()
{
    delete ui;
}

QStringList CFGOutputChannel::classNames()
{
    QStringList names = inputClassNames();
    for (int code = 129; code <= 135; ++code)
        names << Globals::getOutputTypeName(code);
    return names;
}

QStringList CFGOutputChannel::sourceNames()
{
    QStringList names;
    for (int kind : kSourceKinds)
        names << Globals::getSourceTypeName(kind);
    return names;
}

// Codes 1 to 7 take positions 0 to 6 and codes 129 to 135 positions 7 to 13, so 130 gives 7 + 130
// - 129 = 8. This holds only while inputClassNames supplies exactly seven names in code order.
int CFGOutputChannel::classPosition(int code)
{
    if (code >= 1 && code <= 7)
        return code - 1;
    if (code >= 129 && code <= 135)
        return 7 + code - 129;
    return -1;
}

int CFGOutputChannel::sourcePosition(int kind)
{
    for (int i = 0; i < int(sizeof kSourceKinds / sizeof kSourceKinds[0]); ++i) {
        if (kSourceKinds[i] == kind)
            return i;
    }
    return -1;
}

void CFGOutputChannel::setSpliceSourceInit()
{
    qDebug() << "CFGOutputChannel................";
    // The smaller of the announced total and the record count, so each row has a record to read.
    const int rows = qMin(boundedTotal(Globals::getTotalOutputChannels(), "output total"),
                          Globals::outputBoardInfoList.size());
    QTableWidget *t = ui->SpliceSource;
    setUp(t, rows, true);
    for (int i = 0; i < rows; ++i) {
        const BoardBasicInfo b = Globals::getOutputBoardBasicInfo(i);
        const BoardWindowInfo w = Globals::getOutputBoardWindowInfo(i);
        QStringList cells = diagramOutputRow(b, w);
        // The diagram row is reused with its own number; the class, source and open texts are
        // blanked, as widgets fill those cells below.
        cells[ColIndex] = QString::number(i + 1);
        cells[ColName] = QString();
        cells[ColType] = QString();
        cells[ColSource] = QString();
        cells[ColState] = QString();
        setRow(t, i, cells);

        const int code = b.data[5];
        // The table takes ownership of the combo, which was created without a parent.
        t->setCellWidget(i, ColType, cellCombo(classNames(), classPosition(code), QString::number(code)));
        const int kind = b.data[6];
        // Ethernet and Fiber are named though the list leaves them out; unknown kinds show
        // their number.
        const QString kindName = Globals::getSourceTypeName(kind);
        t->setCellWidget(i, ColSource,
                         cellCombo(sourceNames(), sourcePosition(kind),
                                   kindName == QLatin1String("error") ? QString::number(kind) : kindName));
        auto *open = new QCheckBox;
        open->setEnabled(false);
        open->setStyleSheet(QLatin1String(kCheckStyle));
        open->setChecked(b.data[8] != 0);
        t->setCellWidget(i, ColState, open);
    }
    fitColumnsToTexts(t);
}

void CFGOutputChannel::setSelectionClear(QTableWidgetItem *item)
{
    selectPressedRow(ui->SpliceSource, item);
}

void CFGOutputChannel::on_btnExit_clicked()
{
    accept();
}
