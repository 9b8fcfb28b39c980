#include "app/backupflow.h"

#include "app/appsettings.h"

#include "model/rights.h"
#include "model/backupfile.h"
#include "model/globals.h"
#include "model/programroot.h"
#include "model/wallnames.h"
#include "wall/cyclemode.h"
#include "wall/yzkimportprev.h"
#include "widgets/filedialogs.h"
#include "widgets/logcategory.h"
#include "widgets/linkrefusal.h"
#include "widgets/rightsgate.h"
#include "widgets/yzk_msgbox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtDebug>

// The texts belong to the main window's catalogue context ("Appproject").
namespace
{

int defaultPreview(const BackupFile::BackupData &backup)
{
    auto *preview = new yzkImportPrev;
    preview->setStyleSheet(Globals::getStyleSheet());
    preview->setModal(true);
    preview->setWallModeList(backup.scenes);
    preview->setWalls(backup.work.walls, backup.spliceNumber, backup.work.wallInputs, backup.readWalls);
    const int result = preview->exec();
    preview->deleteLater();
    return result;
}

} // namespace

BackupFlow::BackupFlow(QWidget *mainWindow, QObject *parent)
    : QObject(parent)
    , window(mainWindow)
    , uploader(new BackupUpload(this))
{
    // The program's own dialogs, in its language.
    hooks.saveFileName = [](QWidget *p, const QString &c, const QString &f, const QString &filter) {
        return FileDialogs::saveFileName(p, c, f, filter, AppSettings::localeFor(Globals::languageIndex));
    };
    hooks.openFileName = [](QWidget *p, const QString &c, const QString &f, const QString &filter) {
        return FileDialogs::openFileName(p, c, f, filter, AppSettings::localeFor(Globals::languageIndex));
    };
    hooks.runPreview = &defaultPreview;
}

int BackupFlow::ask(const QString &title, const QString &text, int buttons)
{
    return YZK_MsgBox::ask(title, text, buttons, QMessageBox::Yes);
}

QString BackupFlow::withBackupExtension(const QString &name)
{
    const QString extension = QStringLiteral(".datbak");
    return name.endsWith(extension) ? name : name + extension;
}

void BackupFlow::exportBackup()
{
    if (!RightsGate::allow(&SoftwarePermission::FileExport))
        return;
    const QString chosen
        = hooks.saveFileName(window, QCoreApplication::translate("Appproject", "Export backup"),
            ProgramRoot::filePath(QStringLiteral("AppInfo")), fileFilter());
    if (chosen.isEmpty())
        return;
    const QString name = withBackupExtension(chosen);
    const QList<QList<ModeInfo>> scenes = hooks.sceneLists ? hooks.sceneLists() : QList<QList<ModeInfo>>();
    if (Globals::exportBackupToFile(name, scenes)) {
        QString text = QCoreApplication::translate("Appproject", "The file is exported successfully!!!");
        // Walls never read from a processor are saved as the client holds them; an import
        // leaves them out, and the operator knows it now.
        const QStringList unread = unreadWallNames();
        if (!unread.isEmpty())
            text += QLatin1Char('\n')
                + QCoreApplication::translate("Appproject",
                      "These walls were not read from the processor; the backup holds them as this client "
                      "has them, and an import does not send them: %1")
                      .arg(unread.join(QStringLiteral(", ")));
        ask(QCoreApplication::translate("Appproject", "Point"), text, QMessageBox::Yes);
    } else {
        ask(QCoreApplication::translate("Appproject", "Point"),
            QCoreApplication::translate("Appproject", "The file could not be exported!!!"), QMessageBox::Yes);
    }
}

QStringList BackupFlow::unreadWallNames()
{
    QStringList names;
    for (int wall = 0; wall < Globals::spliceNumber && wall < Globals::workinfo.size(); ++wall) {
        if (!Globals::isWallRead(wall))
            names << WallNames::shown(Globals::getWallInfo(wall).name, wall);
    }
    return names;
}

bool BackupFlow::chooseAccounts(const QList<Permission> &backupUsers)
{
    if (backupUsers == Globals::userList)
        return true;
    // Accounts decide who may do what: only the super user lets a file replace them.
    if (Globals::getCurrentUser().level != Permission::SuperUser) {
        qCDebug(lcApp) << LOG_WHERE("BackupFlow::chooseAccounts", __LINE__)
                 << "accounts kept: not the super user";
        ask(QCoreApplication::translate("Appproject", "Point"),
            QCoreApplication::translate("Appproject",
                "The user accounts of the backup are not imported: only the super user may replace them."),
            QMessageBox::Yes);
        return false;
    }
    return ask(QCoreApplication::translate("Appproject", "Point"),
               QCoreApplication::translate("Appproject",
                   "The backup holds other user accounts. Replace the user accounts with them?"),
               QMessageBox::Yes | QMessageBox::Cancel)
        == 1;
}

void BackupFlow::keepUnsentWalls(const QList<WallInfo> &walls, const QList<WallInputInfo> &inputs,
                                 int spliceWalls)
{
    // A wall the backup never read is not sent: the processor keeps its own, and so does the
    // client, whose picture of it (layout, windows, input names) is shown until the wall is read
    // again. It stays marked unread, so the upload leaves it out.
    const int n = qMin(spliceWalls, Globals::spliceNumber);
    for (int wall = 0; wall < n; ++wall) {
        if (Globals::isWallRead(wall) || wall >= walls.size() || wall >= inputs.size()
            || wall >= Globals::workinfo.size() || wall >= Globals::wallInputList.size())
            continue;
        qCDebug(lcApp) << LOG_WHERE("BackupFlow::keepUnsentWalls", __LINE__) << "wall" << wall
                       << "not in the backup as read: the client's record kept";
        Globals::setWallInfo(walls.at(wall), wall);
        Globals::wallInputList[wall] = inputs.at(wall);
    }
}

void BackupFlow::importBackup()
{
    if (!RightsGate::allow(&SoftwarePermission::FileImport) || !LinkRefusal::allows("BackupFlow::importBackup"))
        return;
    if (ask(QCoreApplication::translate("Appproject", "Point"),
            QCoreApplication::translate("Appproject", "Are you sure to import the file???"),
            QMessageBox::Yes | QMessageBox::Cancel)
        != 1)
        return;
    const QString name
        = hooks.openFileName(window, QCoreApplication::translate("Appproject", "Import backup"),
            ProgramRoot::filePath(QStringLiteral("AppInfo")), fileFilter());
    if (name.isEmpty())
        return;

    BackupFile::BackupData data;
    if (BackupFile::readFile(name, data) != BackupFile::ReadResult::Ok) {
        ask(QCoreApplication::translate("Appproject", "Point"),
            QCoreApplication::translate(
                "Appproject", "The file is not a readable backup: nothing was imported!"),
            QMessageBox::Yes);
        return;
    }
    const bool takeAccounts = chooseAccounts(data.users);

    // The preview draws the backup as it was read. The store stays the program's until the
    // import goes on: what the processor reports meanwhile lands in it, and an import turned
    // down has nothing to undo (the link stays up).
    if (hooks.runPreview(data) != 1) {
        qCDebug(lcApp) << LOG_WHERE("BackupFlow::importBackup", __LINE__) << "import turned down, store unchanged";
        return;
    }
    // The import goes up to the processor: judged now, whatever the link was when it began.
    if (!LinkRefusal::allows("BackupFlow::importBackup"))
        return;
    const int wallsBefore = Globals::spliceNumber;
    if (hooks.storeCanvasWindows)
        hooks.storeCanvasWindows();
    const QList<WallInfo> wallsHeld = Globals::workinfo;
    const QList<WallInputInfo> inputsHeld = Globals::wallInputList;
    QList<QList<ModeInfo>> scenes;
    Globals::applyBackup(data, scenes, takeAccounts);
    keepUnsentWalls(wallsHeld, inputsHeld, wallsBefore);
    // The store holds what the processor will hold: the upload sends no colours or shields.
    BackupUpload::keepUnsentValues(wallsHeld.mid(0, wallsBefore));
    // Wall names are stored in the source language, also those of an older backup.
    WallNames::toSource(Globals::workinfo);
    Globals::currSWallIndex = 0;
    Globals::setWallSize(0);
    if (hooks.refreshView)
        hooks.refreshView();
    if (hooks.storeScenes)
        hooks.storeScenes(scenes);
    // The monitor's and the matrix's scene cycles sit after the splice walls' and move with them.
    if (!CycleLists::followWallCount(wallsBefore, Globals::spliceNumber))
        qCWarning(lcApp) << LOG_WHERE("BackupFlow::importBackup") << "scene cycles not moved to the new wall count";
    QTimer::singleShot(uploadDelayMs, this, [this] {
        if (hooks.startUpload)
            hooks.startUpload();
        else
            uploader->run();
    });
    if (hooks.showWaiting)
        hooks.showWaiting(QCoreApplication::translate("Appproject", "Import to machine!!!"));
}
