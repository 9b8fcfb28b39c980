/*
 * Lays out one tile per monitor and passes their drops to the processor as a window size followed
 * by a source. Tiles and page share the monitor list in Globals: tiles write into it, and the page
 * reads it for refreshes and scene saves. A recall notes the scene number in monitorWall, the
 * page's copy of the wall record, and needSaveMode later uses that note to save the scene again
 * after a drop.
 */
#include "matrix/monitormodel.h"

#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "matrix/monitorwidget.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "model/scenepictures.h"

#include <QtDebug>

namespace {

// The monitor wall is the record after the matrix's, and the processor's wall spliceNumber + 1.
int monitorWallIndex()
{
    return Globals::spliceNumber + 1;
}

} // namespace

MonitorModel::MonitorModel(QWidget *parent)
    : ExternScenePage(QLatin1String(ScenePictures::kMonitorSceneFile), 1, QStringLiteral("Monitor"), parent)
{
    setObjectName(QStringLiteral("MonitorModel"));
    resize(715, 418);
    setMonitorModelInit();
    loadModeFile();
}

QList<MonitorWidget *> MonitorModel::tiles() const
{
    return container()->findChildren<MonitorWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

void MonitorModel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setMonitorWorkSizeInit();
    setMonitorWinSizeInit();
}

void MonitorModel::setMonitorModelInit()
{
    // This replaces the whole copy, including the recalled scene number and flag that
    // loadMonitorMode set, so after a rebuild those are whatever Globals holds.
    monitorWall = Globals::getWallInfo(monitorWallIndex());
    channelTable.clear();
    setMonitorWindowInit();
    setMonitorWorkSizeInit();
    setMonitorWinSizeInit();
}

void MonitorModel::setMonitorOutputAddrssInit()
{
    channelTable.clear();
}

void MonitorModel::setMonitorWorkSizeInit()
{
    placeArea(monitorWall.columns, monitorWall.rows);
}

void MonitorModel::setMonitorWindowInit()
{
    clearTiles();
    currentTile = nullptr;
    const int monitors = Globals::getMonitorCount();
    for (int row = 0; row < monitorWall.rows; ++row) {
        for (int column = 0; column < monitorWall.columns; ++column) {
            // Row by row: with 3 columns, row 2 and column 1 show monitor 2 * 3 + 1 = 7.
            const int record = row * monitorWall.columns + column;
            if (record >= monitors) {
                qWarning() << LOG_WHERE("MonitorModel::setMonitorWindowInit") << "no monitor" << record << "for its cell";
                continue;
            }
            auto *tile = new MonitorWidget(container());
            // The name is also data: setMonitorResolution splits it to find the tile's record, so
            // its format must stay in step with that code.
            tile->setObjectName(QStringLiteral("Monitor_%1_%2").arg(row).arg(column));
            tile->setMonitorInfoInif(Globals::getMonitorInfo(record));
            connect(tile, &MonitorWidget::sendMonitorChannel, this, &MonitorModel::sendMatrixChannel);
            connect(tile, &MonitorWidget::setResolution, this, &MonitorModel::setMonitorResolution);
            connect(tile, &MonitorWidget::saveModel, this, &MonitorModel::needSaveMode);
            currentTile = tile;
        }
    }
}

void MonitorModel::setMonitorWinSizeInit()
{
    placeTiles(monitorWall.columns, monitorWall.rows);
}

void MonitorModel::setMonitorResolution()
{
    // All tiles are refreshed, not just the sender, because one resolution choice can change the
    // records of other monitors on the same board.
    for (MonitorWidget *tile : tiles()) {
        tile->show();
        // "Monitor_1_2" splits into row 1 and column 2, which with 4 columns is record 6. A
        // missing part would read as 0.
        const QStringList parts = tile->objectName().split(QLatin1Char('_'));
        const int row = parts.value(1).toInt();
        const int column = parts.value(2).toInt();
        const int record = column + row * monitorWall.columns;
        if (record < Globals::getMonitorCount())
            tile->setMonitorInfoInif(Globals::getMonitorInfo(record));
        qDebug() << LOG_WHERE("MonitorModel::setMonitorResolution") << "IIndex:" << row << " cIndex:" << column;
    }
}

void MonitorModel::sendMatrixChannel(int monitor, int sub, int source)
{
    qDebug() << LOG_WHERE("MonitorModel::sendMatrixChannel") << "Monitor send Matrix channel winIndex:" << monitor
             << " inputIndex:" << sub << " inputSub:" << source;
    // The window is sized before its source is set, to 1920 by 1080 from the origin whatever
    // rectangle the monitor's record holds.
    Commandlayer::sendMonitorSize(monitor, sub, QRect(0, 0, 1920, 1080));
    Commandlayer::sendMonitorInput(monitor, sub, source);
}

void MonitorModel::ScreenMatrixSendBuf(int value, int channel, int group)
{
    channelTable.store(group, channel, value);
}

QByteArray MonitorModel::SendMatrixCommand()
{
    // Monitors are switched through Commandlayer, so stored values are dropped here and the result
    // is always empty.
    channelTable.clear();
    return QByteArray();
}

void MonitorModel::saveAt(int position, int number, const QString &name)
{
    QList<ExternInfo> monitors;
    // Taken from the monitor list and not from the tiles, so monitors without a cell in the grid
    // are saved too.
    for (int i = 0; i < Globals::getMonitorCount(); ++i)
        monitors << Globals::getMonitorInfo(i);
    const bool saved = scenes.insertMode(position, number, name, monitors, this);
    reportFile(saved);
    if (saved) {
        // A named object, so it lives until the block ends and spans the command; a temporary
        // would be gone before the send.
        const WallDoor::Page page(monitorWallIndex());
        Commandlayer::sendSaveMode(monitorWallIndex(), number, name);
    }
}

void MonitorModel::saveMonitorMode(const QString &name)
{
    // The place in the list and the number are independent: the scene is appended, but takes the
    // lowest free number.
    saveAt(scenes.modes.size(), scenes.findModeIndex(1), name);
}

void MonitorModel::saveMonitorMode(int number, const QString &name)
{
    if (findModeIndexRepeat(number))
        return;
    // Scene numbers count from 1 and list positions from 0, so scene 3 is inserted at position 2.
    saveAt(number - 1, number, name);
}

void MonitorModel::loadMonitorMode(int number)
{
    qDebug() << LOG_WHERE("MonitorModel::loadMonitorMode") << "loadMonitorMode" << number;
    // Noted before the scene is looked up, so the number and flag are set even when the file has
    // no such scene.
    monitorWall.autoSaveIndex = number;
    monitorWall.wallFlagC = true;
    const WallDoor::Page page(monitorWallIndex());
    Commandlayer::sendLoadMode(monitorWallIndex(), number);
    loadModeFile();
    for (const ExternModeInfo &scene : scenes.modes) {
        if (scene.number != number)
            continue;
        const QList<MonitorWidget *> shown = tiles();
        for (const ExternInfo &record : scene.outputs) {
            for (MonitorWidget *tile : shown) {
                // Matched by extIndex; a saved monitor without a tile is passed over.
                if (tile->record().extIndex == record.extIndex) {
                    tile->setMonitorInfoInif(record);
                    break;
                }
            }
        }
        break;
    }
}

void MonitorModel::needSaveMode(int scene)
{
    qDebug() << LOG_WHERE("MonitorModel::needSaveMode") << "need save mode" << scene << "isLastMod" << monitorWall.autoSaveIndex;
    const int number = monitorWall.autoSaveIndex;
    // Nothing is saved again until a scene with a positive number has been recalled. The number
    // comes from the page's own copy; the argument is only logged.
    if (number <= 0 || !monitorWall.wallFlagC)
        return;
    // The name is fetched before the scene is deleted, since the new save needs it and the list
    // will no longer have it.
    QString name;
    for (const ExternModeInfo &m : scenes.modes) {
        if (m.number == number) {
            name = m.name;
            break;
        }
    }
    // Deleting must come first, because saveMonitorMode does nothing while the number is taken.
    // With scene 3 recalled, a drop removes scene 3 and saves the current monitor list as scene 3
    // under the same name.
    deleteMode(number);
    saveMonitorMode(number, name);
}
