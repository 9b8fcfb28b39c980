#pragma once

#include "model/modeinfo.h"
#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>

#include <functional>

namespace Ui {
class CFGModifyMode;
}

// Scene management: browses the scenes of a wall with their pictures, renames, deletes or
// clears them. It keeps its own store, "AppInfo/AppScreenWall.mode" (the layout of the canvas
// scene file), written only when it is left through its exit button; clearing also deletes the
// scenes in the processor.
class CFGModifyMode : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit CFGModifyMode(QWidget *parent = nullptr);
    ~CFGModifyMode() override;

    static QString filePath();

    int wallIndex = 0;
    // Asked before the processor's scenes are deleted: false (the operator told) without a link.
    std::function<bool()> processorGate;

    QList<QList<ModeInfo>> modeLists() const { return wallModeList; }
    int selectedScene() const { return selectedNumber; }

public slots:
    void loadCycleModeFile();
    void saveCycleModeFile();
    void modifymodeinit();
    void setModeListInit();
    void setPreviewChange();
    void on_cmbScreenWall_activated(int index);
    void on_ModeList_clicked(const QModelIndex &index);
    void on_btnOK_clicked();
    void on_btnDelete_clicked();
    void on_btnClear_clicked();
    void on_btnExit_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void selectFirstRow();
    // OK in the program's box titled "Title", with OK and Cancel.
    static bool confirmed(const QString &text);
    bool hasFirstRow() const;
    // The shown wall's list, or null when the store holds none for it.
    QList<ModeInfo> *wallList();

    Ui::CFGModifyMode *ui;
    QList<QList<ModeInfo>> wallModeList;
    int selectedNumber = 0;
    int selectedRow = 0;
    bool fileRefused = false; // present but unreadable: kept as it is
};
