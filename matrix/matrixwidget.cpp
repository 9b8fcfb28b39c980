/*
 * Shows one matrix output and turns drops and menu choices into switches and board frames. A drop
 * runs through setMatrixInputIndex, which checks the input and the way out first, then updates the
 * label and record, and last signals the page. The menu slots follow the same order but end in
 * sendBoardFrame, which signals the serial port's owner or calls the processor. The tile works on
 * its own copy of the record, info, and writeBack copies it into the shared output list.
 */
#include "matrix/matrixwidget.h"

#include "link/commandlayer.h"
#include "matrix/externframes.h"
#include "model/globals.h"
#include "model/logwhere.h"

#include "ui_matrixwidget.h"

#include <QDropEvent>
#include <QLayout>
#include <QMenu>
#include <QtDebug>

namespace {

MatrixCtrlInfo matrixSettings()
{
    // Read anew at each call, so a tile follows a settings change without being rebuilt.
    return Globals::getMatrixCtrlInfo(Globals::spliceNumber);
}

} // namespace

MatrixWidget::MatrixWidget(QWidget *parent)
    : ExternTile(20, parent), ui(new Ui::MatrixWidget)
{
    ui->setupUi(this);
    // The labels exist only once setupUi has run, so the base class can be given them no earlier.
    setLabels(ui->OutputName, ui->InputName);
}

MatrixWidget::~MatrixWidget()
{
    delete ui;
}

void MatrixWidget::writeBack()
{
    Globals::setMatrixOutputInfo(info.extIndex, info);
}

void MatrixWidget::setMatrixInfoInit(ExternInfo record)
{
    showRecord(record, Globals::getMatrixInputInfo(record.inputs[0]).name);
    // Merely showing a record switches a customer matrix once the page is connected; this is how a
    // scene recall reaches it. outputChannel counts from 1 and the signal from 0, so channel 1 is
    // sent as 0.
    if (matrixSettings().customerMatrix)
        emit sendMatrixChannel(info.extIndex, info.inputs[0], ExternFrames::outputChannel(info) - 1);
}

void MatrixWidget::recallRecord(const ExternInfo &record)
{
    // Showing comes first, since writeBack stores the tile's info and not the argument.
    setMatrixInfoInit(record);
    writeBack();
}

void MatrixWidget::setMatrixOutputName(QString name)
{
    setOutputText(name);
}

bool MatrixWidget::setMatrixInputIndex(int input)
{
    if (input < 0 || input >= Globals::getMatrixInputCount()) {
        qWarning() << LOG_WHERE("MatrixWidget::setMatrixInputIndex") << "input" << input << "outside the"
                   << Globals::getMatrixInputCount() << "matrix inputs, refused";
        return false;
    }
    const QString inputName = Globals::getMatrixInputInfo(input).name;
    // The serial line does not need the processor, but its port; every other switch needs the
    // processor.
    if (matrixSettings().useSerialPort) {
        // A tile without a port check goes ahead untested.
        if (portCheck && !portCheck(inputName, info.name))
            return false;
    } else if (!processorReachable("MatrixWidget::setMatrixInputIndex")) {
        return false;
    }
    ui->InputName->setText(inputName);
    info.inputs[0] = input;
    // Stored before the signal, because the page takes the output's record from the shared list
    // when it switches.
    writeBack();
    emit sendMatrixChannel(info.extIndex, input, ExternFrames::outputChannel(info) - 1);
    return true;
}

bool MatrixWidget::boardFrameReachable(const char *where) const
{
    // The matrix's own serial line needs no processor.
    return matrixSettings().useSerialPort || processorReachable(where);
}

void MatrixWidget::sendBoardFrame(const QList<int> &values, const char *where)
{
    const QString text = ExternFrames::hexText(values);
    qDebug() << LOG_WHERE(where) << text;
    // Both ways carry the same values, as raw bytes on the serial line and as hex text through the
    // processor.
    if (matrixSettings().useSerialPort)
        emit SendmatrixSerial(ExternFrames::toBytes(values));
    else
        Commandlayer::sendExtenedBoardCmd(0, 0, text);
}

void MatrixWidget::setMatrixResolution()
{
    const int n = senderResolution();
    // A negative value means no usable choice. It is tested first, so the operator is not told
    // about the link when there is nothing to send.
    if (n < 0 || !boardFrameReachable("MatrixWidget::setMatrixResolution"))
        return;
    info.resolutionIndex = n;
    writeBack();
    sendBoardFrame(ExternFrames::resolutionFrame(info, ExternFrames::boardMaskByte(info), n),
                   "MatrixWidget::setMatrixResolution");
}

void MatrixWidget::setMatrixSource()
{
    const int code = senderSource();
    if (code < 0 || !boardFrameReachable("MatrixWidget::setMatrixSource"))
        return;
    info.sourceType = code;
    writeBack();
    // The last argument is 0 here, where monitor tiles pass their wall number.
    sendBoardFrame(ExternFrames::sourceFrame(info, code, 0), "MatrixWidget::setMatrixSource");
}

void MatrixWidget::modifyname()
{
    rename();
}

QMenu *MatrixWidget::makeMenu()
{
    // Only type 130 gets the source and resolution entries. An unlisted type yields null, which
    // the caller must expect. The SLOT strings are matched at run time, so renaming a slot breaks
    // its menu entry without a build error.
    switch (info.boardType) {
    case 130:
        return baseMenu(true, true, SLOT(setMatrixSource()), SLOT(setMatrixResolution()));
    case 129:
    case 131:
    case 132:
    case 133:
    case 134:
    case 135:
        return baseMenu(false, false, nullptr, nullptr);
    default:
        return nullptr;
    }
}

void MatrixWidget::dropEvent(QDropEvent *event)
{
    const QStringList fields = dropFields(event);
    if (fields.isEmpty())
        return;
    bool ok = false;
    // ok tells a real 0 from text that is no number, which toInt also turns into 0 and which would
    // otherwise select the first input.
    const int input = fields.first().toInt(&ok);
    qDebug() << LOG_WHERE("MatrixWidget::dropEvent") << "input:" << input;
    if (ok)
        setMatrixInputIndex(input);
    event->acceptProposedAction();
}
