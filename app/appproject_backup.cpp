// Backups of the whole installation: export, import with the scene preview and the upload to the
// processor; and the restart the software-function dialog asks for.
#include "app/appproject.h"

#include "app/backupflow.h"
#include "model/globals.h"
#include "ui_appproject.h"
#include "link/commandlayer.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"
#include "widgets/logcategory.h"

#include <QCoreApplication>
#include <QtDebug>

#include <utility>

BackupFlow *Appproject::backupFlow()
{
    if (backup)
        return backup;
    backup = new BackupFlow(this, this);
    BackupFlow::Hooks &hooks = backup->hooks;
    hooks.sceneLists = [this] {
        return workArea ? workArea->getWallModeList() : QList<QList<ModeInfo>>();
    };
    hooks.refreshView = [this](bool imported) { showImportedWall(imported); };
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
        if (workArea)
            workArea->setCleanAllWin(true);
    });
    connect(upload, &BackupUpload::finished, this, &Appproject::sgn_finishSyncDevInfo);
    connect(upload, &BackupUpload::finished, this, [this, upload] {
        const QStringList skipped = upload->skippedWalls();
        if (!skipped.isEmpty())
            showNotice(tr("Tips"), tr("Not imported to the machine, as they hold no data read from a "
                                      "processor: %1").arg(skipped.join(QStringLiteral(", "))));
    });
    return backup;
}

void Appproject::on_btnExportFile_clicked()
{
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

void Appproject::showImportedWall(bool imported)
{
    // An import starts at the first wall of the installation it brought; its undo returns to the
    // wall shown before.
    if (imported) {
        workStateBeforeImport = workState;
        workState = 0;
        windowsBeforeImport = workArea ? workArea->storedWindows() : StoreWinList();
        stackBeforeImport.clear();
        for (WorkWinFrame *win : workArea ? workArea->windowList(true) : QList<WorkWinFrame *>()) {
            const WindowInfo info = win->getWindowInfo();
            stackBeforeImport.append({info.winId, info.inputINdex, info.winRect,
                                      win->isWindowGroup() ? info.splitMode : 0});
        }
    } else {
        workState = workStateBeforeImport;
    }
    setSpliceModeInit();
    if (workArea) {
        // The processor's windows were on the canvas only: they come back with the store.
        WallInfo shown = Globals::getWallInfo(workState);
        if (!imported)
            shown.winList = std::exchange(windowsBeforeImport, StoreWinList());
        workArea->setWallInfoInit(shown);
        // The windows come back single: those that were in output groups join them again as the
        // processor's window list puts them (without a command), and each is stacked as before.
        if (!imported)
            restackAfterImport(std::exchange(stackBeforeImport, {}));
    }
    setSpliceInputInit();
}

void Appproject::restackAfterImport(const QList<Reply::WinData> &stack)
{
    Commandlayer::lockSendCommand();
    for (const Reply::WinData &entry : stack) {
        if (entry.grouped()) {
            workArea->setSplitWinInfo(entry);
            continue;
        }
        for (WorkWinFrame *win : workArea->windowList(true)) {
            if (win->getWindowInfo().winId == entry.winIndex)
                win->raise();
        }
    }
    Commandlayer::unlockSendCommand();
}

void Appproject::restartProgram()
{
    qCDebug(lcApp) << LOG_WHERE("Appproject::restartProgram", __LINE__) << "restart";
    thisSoftwareClose();
    QCoreApplication::exit(kRestartCode);
}
