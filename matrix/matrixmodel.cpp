/*
 * Builds a grid of tiles over the matrix outputs and carries their switches to the hardware. A
 * drop on a tile ends in sendMatrixChannel, which picks one of three routes: a customer frame,
 * switching frames on the serial port, or a channel command to the processor. The control settings
 * are read from Globals at each use, while the grid size is a copy that setMatrixModelInit
 * refreshes. Scenes are saved to the scene file first and then on the processor; a recall goes
 * back through the tiles.
 */
#include "matrix/matrixmodel.h"

#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "link/serialport.h"
#include "matrix/matrixwidget.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "model/scenepictures.h"
#include "widgets/yzk_msgbox.h"

#include <QMessageBox>
#include <QtDebug>

namespace {

// The matrix page works on the record right after the splice walls.
int matrixWallIndex()
{
    // Wall records count from 0, so with 4 splice walls they take 0 to 3 and this is record 4.
    return Globals::spliceNumber;
}

bool customerMatrix()
{
    return Globals::getMatrixCtrlInfo(matrixWallIndex()).customerMatrix;
}

} // namespace

MatrixModel::MatrixModel(QWidget *parent)
    : ExternScenePage(QLatin1String(ScenePictures::kMatrixSceneFile), 0, QStringLiteral("Matrix"), parent),
      serialPort(new SerialPort(this))
{
    setObjectName(QStringLiteral("MatrixModel"));
    resize(899, 521);
    setMatrixModelInit();
    loadModeFile();
}

bool MatrixModel::scenesBound()
{
    return Globals::getMatrixCtrlInfo(matrixWallIndex()).independentCtrl;
}

bool MatrixModel::scenesBoundTo(int wall)
{
    // With 4 splice walls the button's record is 5. Its index is tested against the record list
    // before it is read, so a shorter list means not bound.
    const int button = matrixWallIndex() + 1;
    if (button >= Globals::workinfo.size() || !Globals::getWallInfo(button).active)
        return false;
    const MatrixCtrlInfo ctrl = Globals::getMatrixCtrlInfo(matrixWallIndex());
    return ctrl.independentCtrl && ctrl.wallIndex == wall;
}

QList<MatrixWidget *> MatrixModel::tiles() const
{
    // Only direct children count, so widgets nested deeper in the container are not taken for
    // tiles.
    return container()->findChildren<MatrixWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

void MatrixModel::resizeEvent(QResizeEvent *event)
{
    // The area is placed before the tiles, as in the full rebuild, but the tiles themselves are
    // kept: a resize changes geometry only and switches nothing.
    QWidget::resizeEvent(event);
    setMatrixWorkSizeInit();
    setMatrixWinSizeInit();
}

void MatrixModel::setMatrixModelInit()
{
    // The one place that reads the wall record into matrixWall. A change of rows or columns in
    // Globals therefore reaches the page only when this runs, and the tiles must be rebuilt before
    // they are placed.
    matrixWall = Globals::getWallInfo(matrixWallIndex());
    channelTable.clear();
    setMatrixWindowInit();
    setMatrixWorkSizeInit();
    setMatrixWinSizeInit();
}

void MatrixModel::setMatrixOutputAdressInit()
{
    channelTable.clear();
}

void MatrixModel::setMatrixWorkSizeInit()
{
    placeArea(matrixWall.columns, matrixWall.rows);
}

void MatrixModel::setMatrixWindowInit()
{
    clearTiles();
    currentTile = nullptr;
    const int outputs = Globals::getMatrixOutputCount();
    for (int row = 0; row < matrixWall.rows; ++row) {
        for (int column = 0; column < matrixWall.columns; ++column) {
            // Outputs fill the grid row by row: with 4 columns, row 1 and column 2 show output 1 *
            // 4 + 2 = 6.
            const int record = row * matrixWall.columns + column;
            // Cells past the output list have no output to stand for.
            if (record >= outputs) {
                qWarning() << LOG_WHERE("MatrixModel::setMatrixWindowInit") << "no matrix output" << record << "for its cell";
                continue;
            }
            auto *tile = new MatrixWidget(container());
            tile->setObjectName(QStringLiteral("Matrix_%1_%2").arg(row).arg(column));
            // Filled before the signals are connected. For a customer matrix this call emits a
            // switch, which reaches nobody yet, so building the grid does not switch the hardware;
            // connecting earlier would send one frame per tile.
            tile->setMatrixInfoInit(Globals::getMatrixOutputInfo(record));
            connect(tile, &MatrixWidget::sendMatrixChannel, this, &MatrixModel::sendMatrixChannel);
            connect(tile, &MatrixWidget::SendmatrixSerial, this, &MatrixModel::matrixSerialSend);
            // Runs at each drop while a serial port is in use and reads the port name then, so the
            // message names the port configured at that moment.
            tile->setPortCheck([this](const QString &input, const QString &output) {
                const QString port = Globals::getMatrixCtrlInfo(matrixWallIndex()).COM;
                return openLocalPort(tr("The matrix's serial port %1 cannot be opened: %2 was not switched onto %3.")
                                         .arg(port, input, output));
            });
            currentTile = tile;
        }
    }
}

void MatrixModel::setMatrixWinSizeInit()
{
    placeTiles(matrixWall.columns, matrixWall.rows);
}

void MatrixModel::sendMatrixChannel(int output, int input, int channel)
{
    // The settings as stored now, as the tiles read them: a change applies at the next switch.
    const MatrixCtrlInfo ctrl = Globals::getMatrixCtrlInfo(matrixWallIndex());
    qDebug() << LOG_WHERE("MatrixModel::sendMatrixChannel") << "matrix Model:" << output << " inputIndex:" << input
             << "customer" << ctrl.customerMatrix;
    const QList<ExternInfo> outputs = Globals::matrixOutputList;
    // The channel limit is the smaller of what the outputs use and what the table holds, so a
    // channel that passes the check below also fits the table. The same check protects
    // outputs.at(), which must not be given an index outside the list.
    const int channels = qMin(ExternFrames::channelCount(outputs), int(ChannelTable::kCapacity));
    if (output < 0 || output >= outputs.size() || input < 0 || input >= Globals::getMatrixInputCount()
        || channel < 0 || channel >= channels) {
        qWarning() << LOG_WHERE("MatrixModel::sendMatrixChannel") << "output" << output << "input" << input << "channel"
                   << channel << "outside the matrix (" << outputs.size() << "outputs," << Globals::getMatrixInputCount()
                   << "inputs," << channels << "channels ), refused";
        return;
    }
    const ExternInfo record = outputs.at(output);
    if (ctrl.customerMatrix) {
        // The table takes inputs counted from 1: input 0 is stored as 1, which keeps it apart from
        // the zero of a cleared entry.
        ScreenMatrixSendBuf(input + 1, channel, 0);
        // Must be set before SendMatrixCommand, which takes the machine byte from this member and
        // not from an argument.
        customerMachine = record.machineNo;
        const QByteArray frame = SendMatrixCommand();
        if (frame.isEmpty())
            return;
        // The customer frame has two ways out: raw bytes for the serial port, or hex text for the
        // processor to forward, where the byte 0x0A becomes "0a".
        if (ctrl.useSerialPort)
            matrixSerialSend(frame);
        else
            Commandlayer::sendExtenedBoardCmd(0, 0, QString::fromLatin1(frame.toHex()));
        return;
    }
    if (ctrl.useSerialPort) {
        ScreenMatrixSendBuf(input + 1, channel, 0);
        qDebug() << LOG_WHERE("MatrixModel::sendMatrixChannel") << "inputIndex" << input << "winIndex" << output;
        // Each frame is its own write here, while the customer frames above are joined and go out
        // in one.
        for (const QByteArray &frame : channelTable.takeFrames(record.machineNo))
            matrixSerialSend(frame);
        return;
    }
    // The processor command counts inputs from 0, so the index goes out unshifted: input 3 is sent
    // as 3, where the table would hold 4.
    Commandlayer::sendMatrixChannel(channel, input, record.machineNo);
}

void MatrixModel::ScreenMatrixSendBuf(int value, int channel, int group)
{
    // The table wants group, channel, value, the reverse of this slot's parameter order.
    channelTable.store(group, channel, value);
}

QByteArray MatrixModel::SendMatrixCommand()
{
    // Taking the frames also empties the table, so a second call without a new store does not
    // repeat the last switch.
    QByteArray frames;
    for (const QByteArray &frame : channelTable.takeFrames(customerMachine))
        frames += frame;
    return frames;
}

void MatrixModel::matrixSerialSend(QByteArray frame)
{
    const MatrixCtrlInfo ctrl = Globals::getMatrixCtrlInfo(matrixWallIndex());
    // Port and baud rate are passed again for each frame, so changed settings apply from the next
    // write.
    serialPort->open(ctrl.COM, ctrl.BaudRate);
    // The port's mode and the text form must agree: with the flag set, the byte 0x80 goes as the
    // two characters "80", otherwise as one Latin-1 character, which keeps values above 0x7F
    // intact.
    serialPort->setHexMode(ctrl.matrixFlagA);
    serialPort->send(ctrl.matrixFlagA ? QString::fromLatin1(frame.toHex()) : QString::fromLatin1(frame));
}

bool MatrixModel::openLocalPort(const QString &refusal)
{
    const MatrixCtrlInfo ctrl = Globals::getMatrixCtrlInfo(matrixWallIndex());
    serialPort->open(ctrl.COM, ctrl.BaudRate);
    // Success is judged by the port's state after the attempt. The port is left open for the
    // frames that follow.
    if (serialPort->isOpen())
        return true;
    qWarning().noquote() << LOG_WHERE("MatrixModel::openLocalPort") << refusal;
    YZK_MsgBox::ask(tr("Primit"), refusal, QMessageBox::Yes, QMessageBox::Yes);
    return false;
}

void MatrixModel::saveMatrixMode(const QString &name)
{
    // The lowest free number from 1 up names the scene in the file and on the processor, so one
    // number recalls both.
    const int number = scenes.findModeIndex(1);
    QList<ExternInfo> outputs;
    for (MatrixWidget *tile : tiles())
        outputs << tile->record();
    const bool saved = scenes.addMode(number, name, outputs, this);
    reportFile(saved);
    // The processor is told only after the file was written, so a failed save leaves no scene
    // there that the page does not list.
    if (saved && !customerMatrix())
        Commandlayer::sendMatrixSaveMode(number);
}

bool MatrixModel::saveReachable() const
{
    // A customer matrix has no scene copy on the processor, so its save does not depend on the
    // link.
    return customerMatrix() || ExternTile::processorReachable("MatrixModel::saveMatrixMode");
}

bool MatrixModel::recallReachable() const
{
    // Unlike a save, a recall of a customer matrix without a serial port does need the processor,
    // because its frames are forwarded there.
    return Globals::getMatrixCtrlInfo(matrixWallIndex()).useSerialPort
        || ExternTile::processorReachable("MatrixModel::loadMatrixMode");
}

void MatrixModel::loadMatrixMode(int number)
{
    if (!recallReachable())
        return;
    // The file is read again before the search, because scene points into the list and a later
    // reload would leave it dangling.
    loadModeFile();
    // Stays null when no scene has the number: the tiles then keep their state, but the processor
    // may still be asked for its own scene.
    const ExternModeInfo *scene = nullptr;
    for (const ExternModeInfo &m : scenes.modes) {
        if (m.number == number) {
            scene = &m;
            break;
        }
    }
    const MatrixCtrlInfo ctrl = Globals::getMatrixCtrlInfo(matrixWallIndex());
    // A matrix on this computer's port switches only by the frames the page writes: the scene's
    // switches go out as the tiles' own would, or the recall is refused.
    const bool localSwitch = scene && ctrl.useSerialPort && !ctrl.customerMatrix;
    // Asked once before the loop, so a port that does not open leaves every tile unchanged. A
    // customer matrix is left out because recallRecord already makes its tiles emit the switch;
    // sending it here too would switch twice.
    if (localSwitch
        && !openLocalPort(tr("The matrix's serial port %1 cannot be opened: scene %2 was not recalled.")
                              .arg(ctrl.COM, scene->name)))
        return;
    if (scene) {
        const QList<MatrixWidget *> shown = tiles();
        for (const ExternInfo &record : scene->outputs) {
            // The input list may be shorter than when the scene was saved: with 8 inputs a stored
            // index of 8 is passed over, and the scene's other outputs are still recalled.
            if (record.inputs[0] < 0 || record.inputs[0] >= Globals::getMatrixInputCount()) {
                qWarning() << LOG_WHERE("MatrixModel::loadMatrixMode") << "scene" << number << "output"
                           << record.extIndex << "names no matrix input (" << record.inputs[0] << "), left as it is";
                continue;
            }
            for (MatrixWidget *tile : shown) {
                // Records and tiles are paired by extIndex, not by position, so an output without
                // a tile in the grid is passed over.
                if (tile->record().extIndex != record.extIndex)
                    continue;
                // Shown, kept in the output list (a customer matrix switches here too) ...
                tile->recallRecord(record);
                // ... and switched like a drop on the tile.
                if (localSwitch)
                    sendMatrixChannel(record.extIndex, record.inputs[0], ExternFrames::outputChannel(record) - 1);
                break;
            }
        }
    }
    // The processor's own copy of the recall; a serial-line matrix switched without it.
    if (!customerMatrix() && !LinkReach::linkDown())
        Commandlayer::sendMatrixLoadMode(number);
}
