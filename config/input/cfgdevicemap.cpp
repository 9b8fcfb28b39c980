/*
 * Draws the input and output boards as a grid of buttons and shows what is known about a clicked
 * port. The constructor builds the grid from the global store and prepares a table with a single
 * row. A button carries its identity in its object name: a click reaches IOInfo, portOf turns the
 * sender's name back into a kind and channel, and the matching show method checks the channel and
 * overwrites row 0. Nothing here writes to the store.
 */
#include "config/input/cfgdevicemap.h"

#include "config/input/channeltable.h"
#include "model/globals.h"
#include "model/logwhere.h"

#include "ui_cfgdevicemap.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QtDebug>

namespace {

QPushButton *portButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    // portOf later parses this name to find the channel, so its format must stay in step with that
    // function.
    button->setObjectName(name);
    // Eight ports side by side fit the diagram's start width: no minimum beyond the text.
    button->setStyleSheet(QStringLiteral("QPushButton{min-width:0px;padding:0px 4px;}"));
    return button;
}

} // namespace

// Splits at the dash, then at the underscore: "Output-1_2" gives board 1, port 2 and channel 4 x 1
// + 2 = 6. A name that fails a step returns the default Port, kind Other with channel -1, which is
// what "mcu-1" and "Other-1_0" end up as.
CFGDeviceMap::Port CFGDeviceMap::portOf(const QString &objectName)
{
    Port port;
    const QStringList parts = objectName.split(QLatin1Char('-'));
    if (parts.size() != 2)
        return port;
    Port::Kind kind;
    if (parts.at(0) == QLatin1String("Input"))
        kind = Port::Input;
    else if (parts.at(0) == QLatin1String("Output"))
        kind = Port::Output;
    else
        return port;
    const QStringList place = parts.at(1).split(QLatin1Char('_'));
    bool boardOk = false;
    bool portOk = false;
    // When the place does not have exactly two parts, toInt is not called, both flags stay false
    // and the name is refused below.
    const int board = place.size() == 2 ? place.at(0).toInt(&boardOk) : 0;
    const int p = place.size() == 2 ? place.at(1).toInt(&portOk) : 0;
    // A port of 4 or more is refused because it would run into the next board: "Input-0_4" would
    // also mean channel 4, which belongs to "Input-1_0".
    if (!boardOk || !portOk || board < 0 || p < 0 || p >= kPortsPerBoard)
        return port;
    port.kind = kind;
    port.channel = kPortsPerBoard * board + p;
    return port;
}

CFGDeviceMap::CFGDeviceMap(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGDeviceMap)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    devicemapN8();
    SpliceSourceinit();
}

CFGDeviceMap::~CFGDeviceMap()
{
    delete ui;
}

void CFGDeviceMap::devicemapN8()
{
    QWidget *contents = ui->scrollAreaWidgetContentsMap;
    auto *grid = new QGridLayout(contents);
    const int wall = Globals::currSWallIndex;
    const int inputs = Globals::getInputInfoLenght(wall);

    for (int b = 0; b < kBoardsPerSide; ++b) {
        // Input board b: titled and labelled from the current wall's channels 4b .. 4b+3.
        const int first = kPortsPerBoard * b;
        // Guarded by the input count, so a board whose first channel is missing gets its title
        // without reading a record.
        const QString inputClass = first < inputs
            ? Globals::getInputTypeName(Globals::getInputInfo(wall, first).boardInfo.basic.data[5])
            : tr("None");
        auto *inBox = new QGroupBox(inputClass, contents);
        auto *inRow = new QHBoxLayout(inBox);
        for (int p = 0; p < kPortsPerBoard; ++p) {
            const int channel = first + p;
            const bool exists = channel < inputs;
            // A channel the wall does not have is drawn as an empty port.
            const QString text = exists
                ? Globals::getSourceTypeName(Globals::getInputInfo(wall, channel).boardInfo.basic.data[6])
                : QStringLiteral("-");
            QPushButton *port = portButton(QStringLiteral("Input-%1_%2").arg(b).arg(p), text, inBox);
            // A disabled button emits no clicked signal, so an empty port does not reach IOInfo.
            port->setEnabled(exists);
            connect(port, &QPushButton::clicked, this, &CFGDeviceMap::IOInfo);
            inRow->addWidget(port);
        }
        grid->addWidget(inBox, b, 0);

        // Output board b: only outputs the processor reported a board class for are drawn; the
        // others are empty ports, and a board without any is titled like a missing input board.
        auto reported = [](int output) {
            const int code = Globals::getOutputBoardBasicInfo(output).data[5];
            return Globals::getOutputTypeName(code) != QLatin1String("error");
        };
        QString outputClass = tr("None");
        for (int p = 0; p < kPortsPerBoard; ++p) {
            // The first reported port names the whole board, even if it is not port 0: with
            // outputs 4 and 5 empty and 6 reported, output 6 gives board 1 its title.
            if (reported(first + p)) {
                outputClass = Globals::getOutputTypeName(Globals::getOutputBoardBasicInfo(first + p).data[5]);
                break;
            }
        }
        auto *outBox = new QGroupBox(outputClass, contents);
        auto *outRow = new QHBoxLayout(outBox);
        for (int p = 0; p < kPortsPerBoard; ++p) {
            const bool exists = reported(first + p);
            const QString text = exists
                ? Globals::getSourceTypeName(Globals::getOutputBoardBasicInfo(first + p).data[6])
                : QStringLiteral("-");
            QPushButton *port = portButton(QStringLiteral("Output-%1_%2").arg(b).arg(p), text, outBox);
            port->setEnabled(exists);
            connect(port, &QPushButton::clicked, this, &CFGDeviceMap::IOInfo);
            outRow->addWidget(port);
        }
        grid->addWidget(outBox, b, 1);
    }

    auto *mcuBox = new QGroupBox(QStringLiteral("MCU"), contents);
    auto *mcuRow = new QHBoxLayout(mcuBox);
    QPushButton *mcu = portButton(QStringLiteral("mcu-1"), QStringLiteral("MCU"), mcuBox);
    connect(mcu, &QPushButton::clicked, this, &CFGDeviceMap::IOInfo);
    mcuRow->addWidget(mcu);
    // Row 2, directly under the board rows 0 and 1.
    grid->addWidget(mcuBox, kBoardsPerSide, 0);

    auto *otherBox = new QGroupBox(tr("Other"), contents);
    auto *otherRow = new QHBoxLayout(otherBox);
    for (int k = 0; k < kPortsPerBoard; ++k) {
        // The name counts from 0 and the label from 1, so "Other-1_0" reads Other_1.
        QPushButton *other = portButton(QStringLiteral("Other-1_%1").arg(k),
                                        QStringLiteral("Other_%1").arg(k + 1), otherBox);
        connect(other, &QPushButton::clicked, this, &CFGDeviceMap::IOInfo);
        otherRow->addWidget(other);
    }
    grid->addWidget(otherBox, kBoardsPerSide, 1);
}

void CFGDeviceMap::SpliceSourceinit()
{
    ChannelTable::setUp(ui->SpliceSource, 1, false);
}

void CFGDeviceMap::IOInfo()
{
    // When this is called directly and not by a signal there is no sender; the empty name then
    // parses as Other and nothing is shown.
    const QString name = sender() ? sender()->objectName() : QString();
    qDebug() << "CFGDeviceMap::IOInfo" << name;
    const Port port = portOf(name);
    if (port.kind == Port::Input)
        showInputInfo(port.channel);
    else if (port.kind == Port::Output)
        showOutputInfo(port.channel);
}

void CFGDeviceMap::showInputInfo(int channel)
{
    // A channel past the end of the wall's list reads its last record, as the store does.
    const int wall = Globals::currSWallIndex;
    if (Globals::getInputInfoLenght(wall) <= 0 || channel < 0) {
        qWarning() << LOG_WHERE("CFGDeviceMap::showInputInfo") << "wall" << wall << "has no input" << channel;
        return;
    }
    setSpliceSource(Globals::getInputInfo(wall, channel));
}

void CFGDeviceMap::showOutputInfo(int output)
{
    // An output outside the record list is only logged, and the row keeps what it showed before.
    if (output < 0 || output >= Globals::outputBoardInfoList.size()) {
        qWarning() << LOG_WHERE("CFGDeviceMap::showOutputInfo") << "no output record" << output;
        return;
    }
    setSpliceSource(Globals::getOutputBoardBasicInfo(output), Globals::getOutputBoardWindowInfo(output));
}

void CFGDeviceMap::setSpliceSource(const InputInfo &info)
{
    // Each click overwrites the same row, and the columns are fitted again because the new texts
    // may be longer.
    ChannelTable::setRow(ui->SpliceSource, 0, ChannelTable::diagramInputRow(info));
    ChannelTable::fitColumnsToTexts(ui->SpliceSource);
}

void CFGDeviceMap::setSpliceSource(const BoardBasicInfo &basic, const BoardWindowInfo &window)
{
    ChannelTable::setRow(ui->SpliceSource, 0, ChannelTable::diagramOutputRow(basic, window));
    ChannelTable::fitColumnsToTexts(ui->SpliceSource);
}

void CFGDeviceMap::on_btnExit_clicked()
{
    accept();
}

void CFGDeviceMap::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click at y = 60 still counts, one at 61 does not.
    if (event->pos().y() > kTitleBand)
        return;
    // Window states other than plain and maximised are left alone.
    if (windowState() == Qt::WindowNoState)
        showMaximized();
    else if (windowState() == Qt::WindowMaximized)
        showNormal();
}

void CFGDeviceMap::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
}
