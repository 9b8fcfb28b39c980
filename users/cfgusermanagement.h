#pragma once

#include <QDialog>
#include <QList>
#include <QPoint>

#include "model/permission.h"
#include "widgets/framelessdrag.h"

class QCheckBox;
class QShowEvent;
namespace Ui {
class CFGUserManagement;
}

// The logged-in user's view of the users below it: their rights (within each one's creator's),
// their passwords, and adding and deleting users. Every change goes into the user list at once;
// the user file is written when the dialog closes, however it is closed.
class CFGUserManagement : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit CFGUserManagement(QWidget *parent = nullptr);
    ~CFGUserManagement() override;

    void done(int result) override;

public slots:
    void setScreenWallCmbInit();
    void setUserListInit();
    // Editable view: boxes enabled where `bounds` holds the right, checked where `user` does.
    void setUserPermission(const Permission &bounds, const Permission &user);
    // Read-only view of `user`.
    void setUserPermission(const Permission &user);
    void setUserPrimitChange(bool checked);
    void setAdjustChildPrimit();
    void setUserPrimitInit();
    void setUserManagementAddUser();
    void setUserManagementDelUser();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_treeUserList_itemSelectionChanged();
    void on_cmbScreenWall_activated(int index);
    void on_btnSelectAll_clicked();
    void on_btnCannelAll_clicked();
    void on_btnSavePrimit_clicked();
    void on_btnApply_clicked();
    void on_treeUserList_customContextMenuRequested(const QPoint &pos);
    void on_btnExit_clicked();

private:
    QList<QCheckBox *> softwareBoxes() const;
    QList<QCheckBox *> machineBoxes() const;
    QList<QCheckBox *> wallBoxes() const;
    QList<QCheckBox *> allBoxes() const;
    void showWallRights(const Permission &bounds, const Permission &user, bool editable);
    void setEditButtonsEnabled(bool on);
    bool editsLoginUser() const;

    Ui::CFGUserManagement *ui;
    Permission loginUser;
    Permission editUser;
    int editIndex = -1;
    int wallIndex = 0;
    bool filling = false; // boxes being set from the records: their clicks are not applied
};
