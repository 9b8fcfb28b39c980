/*
 * Sends board queries to the processor and shows the replies in a log and a progress bar. The
 * channel totals come from Globals, so they must be stored there before setTotalChannels runs; it
 * sizes the bar and rebuilds the two button strips. A strip button carries its channel number in
 * its object name, and one slot per strip reads it back through sender(). An output click asks for
 * that output's DDC block and remembers the output, which a later input click needs for its own
 * command. Clicks that send ask SendGate first.
 */
#include "config/input/boardinfodialog.h"

#include "config/input/cfgdevicemap.h"
#include "config/input/cfgoutputchannel.h"
#include "config/input/channeltable.h"
#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "widgets/sendgate.h"
#include "widgets/yzk_msgbox.h"

#include "ui_boardinfodialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QtDebug>

namespace {

const char kStripStyle[] =
    "QPushButton{background-color:#c85B5F5F; border:1px solid #222;}"
    "QPushButton::hover{background-color:#ABAFAF; border:1px solid #222;}"
    "QPushButton::pressed{background-color:#EEEE00;}"
    "QPushButton::Checked{background-color:#c8cEcE00;}";
constexpr int kStripButtonHeight = 28;
// Every channel answers with a basic and a window block.
constexpr int kAnswersPerChannel = 2;

// The number after "_" in a strip button's name, -1 when there is none.
int channelOfName(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('_'));
    bool ok = false;
    // Exactly one underscore is needed: "Output_3" gives 3, while "Output" and "a_b_3" give -1.
    // toInt returns 0 for text that is no number, so ok decides and not the value; otherwise such
    // a name would pass for channel 0.
    const int n = parts.size() == 2 ? parts.at(1).toInt(&ok) : -1;
    return ok ? n : -1;
}

// Deletes every child of `contents` (buttons and layout), the last one first.
void clearStrip(QWidget *contents)
{
    // The copied list stays whole while each delete takes its child out of the widget's own list.
    // The layout has to go too, since a widget that still has one does not accept the next
    // QGridLayout.
    const QObjectList children = contents->children();
    for (int i = children.size() - 1; i >= 0; --i)
        delete children.at(i);
}

QPushButton *stripButton(QWidget *contents, const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, contents);
    button->setObjectName(name);
    button->setMinimumHeight(kStripButtonHeight);
    button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QLatin1String(kStripStyle));
    return button;
}

} // namespace

BoardInfoDialog::BoardInfoDialog(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::BoardInfoDialog)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
}

BoardInfoDialog::~BoardInfoDialog()
{
    delete ui;
}

QProgressBar *BoardInfoDialog::progress() const
{
    return ui->progressBar;
}

QPlainTextEdit *BoardInfoDialog::log() const
{
    return ui->plainTextEdit;
}

QWidget *BoardInfoDialog::outputStrip() const
{
    return ui->scrollAreaWidgetContents;
}

QWidget *BoardInfoDialog::inputStrip() const
{
    return ui->scrollAreaWidgetContents_2;
}

void BoardInfoDialog::setTotalChannels(QStringList list)
{
    const int inputs = ChannelTable::boundedTotal(Globals::getTotalInputChannels(), "input total");
    const int outputs = ChannelTable::boundedTotal(Globals::getTotalOutputChannels(), "output total");
    // Two answers per channel: 8 inputs and 4 outputs give a maximum of 24. The totals are bounded
    // by the same call as in the strip builders, so bar and buttons work from the same numbers.
    ui->progressBar->setMaximum(kAnswersPerChannel * (inputs + outputs));
    ui->plainTextEdit->appendPlainText(list.join(QLatin1Char(',')));
    setOutputChannelStripInit();
    setInputChannelStripInit();
}

void BoardInfoDialog::refuseTotalChannels(QStringList list)
{
    const QString fields = list.join(QLatin1Char(','));
    qWarning() << LOG_WHERE("BoardInfoDialog::refuseTotalChannels") << "totals refused:" << fields;
    ui->plainTextEdit->appendPlainText(fields);
    ui->progressBar->setRange(0, 1);
    ui->progressBar->setValue(1);
    // Without a loop of its own: the answers behind the refused totals are still handled.
    if (refusalBox)
        return;
    auto *box = new YZK_MsgBox;
    // The window flags are passed along because setParent without them would embed the box in the
    // dialog as a plain child widget.
    box->setParent(this, Qt::Dialog | Qt::FramelessWindowHint);
    box->setMsgBoxInfo(tr("Primit"),
                       tr("The processor's channel totals (%1) were refused: each must be 0 to %2. The "
                          "channel buttons were not rebuilt.")
                           .arg(fields)
                           .arg(ChannelTable::kMaxChannels),
                       QMessageBox::Yes, QMessageBox::Yes);
    connect(box, &QDialog::finished, box, &QObject::deleteLater);
    // The pointer turns null by itself once the closed box is deleted, so a later refusal can open
    // a new one. While a box is open, further refusals reach only the log and the bar.
    refusalBox = box;
    box->show();
}

void BoardInfoDialog::updataReturnInfo(QStringList list)
{
    ui->progressBar->setValue(Globals::getReturnBoardCount());
    ui->plainTextEdit->appendPlainText(list.join(QLatin1Char(',')));
}

void BoardInfoDialog::updataOutputDDC(int output, QStringList list)
{
    for (QObject *child : ui->scrollAreaWidgetContents->children()) {
        auto *button = qobject_cast<QPushButton *>(child);
        if (button && channelOfName(button->objectName()) == output) {
            button->setText(tr("output:DDC read successfully"));
            break;
        }
    }
    ui->plainTextEdit->appendPlainText(list.join(QLatin1Char(',')));
}

void BoardInfoDialog::on_pushButton_clicked()
{
    if (!SendGate::allows())
        return;
    // Cleared before the query goes out so that its answers are counted from 0; a click the gate
    // refuses keeps the old count.
    Globals::clearReturnBoardCount();
    Commandlayer::sendGetBoardBasicInfo(0);
}

void BoardInfoDialog::on_pushButton_2_clicked()
{
}

void BoardInfoDialog::on_pushButton_3_clicked()
{
    CFGOutputChannel list(nullptr);
    list.setStyleSheet(Globals::getStyleSheet());
    list.setModal(true);
    list.exec();
}

void BoardInfoDialog::on_pbtnMap_clicked()
{
    // A top-level window of its own, modal while shown; it frees itself when closed.
    auto *map = new CFGDeviceMap(nullptr);
    map->setAttribute(Qt::WA_DeleteOnClose);
    map->setStyleSheet(Globals::getStyleSheet());
    map->setModal(true);
    if (diagramRunner)
        diagramRunner(map);
    else
        map->show();
}

void BoardInfoDialog::on_pbtnClear_clicked()
{
    ui->plainTextEdit->clear();
}

void BoardInfoDialog::on_btnExit_clicked()
{
    close();
}

void BoardInfoDialog::setBtnOutputChannel_clicked()
{
    // sender() is null when the slot is called directly, which counts as no channel. The output is
    // stored only after the gate has allowed the click, so a refused one keeps the earlier choice.
    const int output = sender() ? channelOfName(sender()->objectName()) : -1;
    if (output < 0 || !SendGate::allows())
        return;
    outputChannel = output;
    Commandlayer::sendGetBoardDDCInfo(output);
}

void BoardInfoDialog::setBtnInputChannel_clicked()
{
    if (outputChannel == -1)
        return;
    const int input = sender() ? channelOfName(sender()->objectName()) : -1;
    if (input < 0)
        return;
    if (!SendGate::allows())
        return;
    Commandlayer::sendSetInputBoardDDC(input, outputChannel);
}

void BoardInfoDialog::setOutputChannelStripInit()
{
    QWidget *contents = ui->scrollAreaWidgetContents;
    clearStrip(contents);
    // The group is a child of the dialog, not of the strip, so clearStrip leaves it and it is
    // deleted here. On the first call the pointer is null and delete does nothing.
    delete outputGroup;
    auto *grid = new QGridLayout(contents);
    outputGroup = new QButtonGroup(this);
    outputGroup->setExclusive(true);
    const int total = ChannelTable::boundedTotal(Globals::getTotalOutputChannels(), "output total");
    for (int i = 0; i < total; ++i) {
        // Names count from 0 and labels from 1: the button named Output_0 reads Output1.
        QPushButton *button = stripButton(contents, QStringLiteral("Output_%1").arg(i),
                                          tr("Output%1").arg(i + 1));
        button->setCheckable(true);
        connect(button, &QPushButton::clicked, this, &BoardInfoDialog::setBtnOutputChannel_clicked);
        outputGroup->addButton(button);
        grid->addWidget(button, i, 0);
    }
}

void BoardInfoDialog::setInputChannelStripInit()
{
    if (Globals::getInputInfoLenght(0) <= 0)
        return;
    QWidget *contents = ui->scrollAreaWidgetContents_2;
    clearStrip(contents);
    auto *grid = new QGridLayout(contents);
    const int total = ChannelTable::boundedTotal(Globals::getTotalInputChannels(), "input total");
    for (int i = 0; i < total; ++i) {
        // The input buttons share one text, so only the object name tells them apart. They are not
        // checkable: a click is a command, not a selection.
        QPushButton *button = stripButton(contents, QStringLiteral("Input_%1").arg(i), tr("Input"));
        connect(button, &QPushButton::clicked, this, &BoardInfoDialog::setBtnInputChannel_clicked);
        grid->addWidget(button, i, 0);
    }
}
