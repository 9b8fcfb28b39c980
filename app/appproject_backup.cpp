// Backups of the whole installation: export, import with the scene preview and the upload to the
// processor; and the restart the software-function dialog asks for.
#include "app/appproject.h"

#include "app/backupflow.h"
#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "model/globals.h"
#include "ui_appproject.h"
#include "wall/workarea.h"
#include "widgets/logcategory.h"

#include <QCoreApplication>
#include <QtDebug>

BackupFlow *Appproject::backupFlow()
{
    if (backup)
        return backup;
    backup = new BackupFlow(this, this);
    BackupFlow::Hooks &hooks = backup->hooks;
    hooks.sceneLists = [this] {
        return workArea ? workArea->getWallModeList() : QList<QList<ModeInfo>>();
    };
    hooks.storeCanvasWindows = [this] {
        if (workArea)
            workArea->saveWorkWinInfo();
    };
    hooks.refreshView = [this] { showImportedWall(); };
    hooks.storeScenes = [this](const QList<QList<ModeInfo>> &scenes) {
        if (!workArea)
            return;
        workArea->setImportWallModeList(scenes);
        setSpliceModeInit();
    };
    hooks.startUpload = [this] { fromImportUpToMachine(); };
    hooks.showWaiting = [this](const QString &text) { showWaitingDialog(text); };
    BackupUpload *upload = backup->upload();
    upload->setClearCanvas([this] {
        if (!workArea)
            return;
        // The processor shows the wall the canvas shows before its windows are closed.
        Commandlayer::sendLoadCurrent(workState);
        workArea->setCleanAllWin(true);
    });
    upload->setRestoreCanvas([this] {
        if (!workArea)
            return;
        // The wall comes back as the backup holds it: its windows open again, there and here.
        const WallInfo wall = Globals::getWallInfo(workState);
        workArea->setWallInfoInit(wall);
        const WallDoor::Made made(workState);
        for (const StoreWinInfo &stored : wall.winList)
            Commandlayer::sendOpenWindow(stored.winInfo);
    });
    connect(upload, &BackupUpload::finished, this, &Appproject::sgn_finishSyncDevInfo);
    connect(upload, &BackupUpload::finished, this, [this, upload] {
        const QStringList skipped = upload->skippedWalls();
        if (!skipped.isEmpty())
            showNotice(tr("Tips"), tr("Not imported to the machine, as they hold no data read from a "
                                      "processor: %1").arg(skipped.join(QStringLiteral(", "))));
        // The wall shown was not imported: the processor still has its own, which is read
        // rather than the backup's unread picture shown (queries only).
        if (workState >= 0 && workState < Globals::spliceNumber && !Globals::isWallRead(workState))
            syncProcessorChange();
    });
    return backup;
}

void Appproject::on_btnExportFile_clicked()
{
    // The backup holds the windows the canvas shows of its wall, as the close routine stores them.
    if (workArea)
        workArea->saveWorkWinInfo();
    backupFlow()->exportBackup();
}

void Appproject::on_btnFileImport_clicked()
{
    backupFlow()->importBackup();
}

void Appproject::fromImportUpToMachine()
{
    BackupUpload *upload = backupFlow()->upload();
    upload->setResolutionRow(ui->cmbResolution->currentIndex());
    upload->run();
}

void Appproject::showImportedWall()
{
    // The wall shown stays shown, as the backup holds it: the processor keeps it current. An
    // installation with fewer walls starts at its first. The canvas takes the wall first: the
    // scene table lists the scenes of the canvas's wall.
    // The store is the backup's now: a read still open is not taken over it.
    if (readSync.isRunning())
        endDataSync("a backup was imported");
    const int n = Globals::spliceNumber;
    const int shown = workState >= 0 && workState < n ? workState : Globals::currSWallIndex;
    const int wall = shown >= 0 && shown < n ? shown : 0;
    workState = wall;
    Globals::currSWallIndex = wall;
    setSpliceBtnBorder(wall);
    if (workArea)
        workArea->setWallInfoInit(Globals::getWallInfo(wall));
    setSpliceModeInit();
    setSpliceInputInit();
}

void Appproject::restartProgram()
{
    qCDebug(lcApp) << LOG_WHERE("Appproject::restartProgram", __LINE__) << "restart";
    thisSoftwareClose();
    QCoreApplication::exit(kRestartCode);
}
