#pragma once

#include "app/backupupload.h"
#include "model/backupfile.h"
#include "model/modeinfo.h"
#include "model/permission.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// The export and import of backups as the main window runs them: rights, the file dialogs,
// the questions and notices, the scene preview and the delayed upload. The window plugs its
// canvas and link into the hooks; tests answer the file dialogs and the preview through them.
class BackupFlow : public QObject
{
    Q_OBJECT
public:
    using FileDialog = std::function<QString(QWidget *parent, const QString &caption,
                                             const QString &folder, const QString &filter)>;

    struct Hooks
    {
        FileDialog saveFileName;  // QFileDialog::getSaveFileName unless replaced
        FileDialog openFileName;  // QFileDialog::getOpenFileName unless replaced
        // The canvas's scene lists, one per wall, for an export.
        std::function<QList<QList<ModeInfo>>()> sceneLists;
        // An accepted backup is about to go into the store: the windows the canvas shows go into
        // their wall's record first, so a wall the import leaves out keeps them.
        std::function<void()> storeCanvasWindows;
        // After an accepted preview put the backup into the store: show its first wall.
        std::function<void()> refreshView;
        // Runs the preview of the backup as read, before anything of it reaches the store; 1 when
        // the import goes on. The built-in one shows yzkImportPrev.
        std::function<int(const BackupFile::BackupData &backup)> runPreview;
        // The preview was accepted: the imported scene lists become the canvas's and its file's.
        // Rejected, nothing changes and the link stays as it is.
        std::function<void(const QList<QList<ModeInfo>> &scenes)> storeScenes;
        // Runs the upload once the delay after an accepted preview is over; the built-in upload
        // unless replaced.
        std::function<void()> startUpload;
        // Accepted: the modal waiting box, closed by the end of the upload.
        std::function<void(const QString &text)> showWaiting;
    };

    static constexpr int kUploadDelayMs = 600;

    explicit BackupFlow(QWidget *window, QObject *parent = nullptr);

    Hooks hooks;
    BackupUpload *upload() const { return uploader; }
    // How long after an accepted preview the upload starts.
    int uploadDelayMs = kUploadDelayMs;

    static QString fileFilter() { return QStringLiteral("bak(*.datbak)"); }
    // The name a backup is written under: with ".datbak" at its end, as the import lists them.
    static QString withBackupExtension(const QString &name);
    // The shown names of the splice walls never read from a processor.
    static QStringList unreadWallNames();

public slots:
    void exportBackup();
    void importBackup();

private:
    int ask(const QString &title, const QString &text, int buttons);
    bool chooseAccounts(const QList<Permission> &backupUsers);
    // After the backup went into the store: the splice walls it never read take back the
    // records the client held of them before (`walls`, `inputs`, `spliceWalls` splice walls).
    static void keepUnsentWalls(const QList<WallInfo> &walls, const QList<WallInputInfo> &inputs,
                                int spliceWalls);

    QWidget *window;
    BackupUpload *uploader;
};
