#pragma once

#include <QDialog>
#include <QList>
#include <QSet>
#include <QModelIndex>
#include <QString>

#include "model/inputinfo.h"
#include "model/modeinfo.h"
#include "model/wallinfo.h"
#include "widgets/framelessdrag.h"

class QLabel;
class QWidget;

namespace Ui {
class yzkImportPrev;
}

// Shows the scenes of a backup that was just read, wall by wall, as coloured boxes on a scaled
// picture of the wall's screens, and lets the operator go on with the import ("Import to the
// machine", accepted) or drop it (rejected). It changes nothing itself: the walls and inputs it
// draws are the backup's, handed over with the scenes, while the store stays the program's.
class yzkImportPrev : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    static constexpr int kWindowBoxes = 144;
    static constexpr int kScreenWidth = 1920;  // every screen counts as full HD here
    static constexpr int kScreenHeight = 1080;

    explicit yzkImportPrev(QWidget *parent = nullptr);
    ~yzkImportPrev() override;

    // One scene list per wall, in wall order; run before exec().
    void setWallModeList(const QList<QList<ModeInfo>> &lists);
    // The backup's walls, how many of them are splice walls, the channel lists of its splice
    // walls, in wall order, and the splice walls it says were read from a processor; run before
    // exec(). Only the splice walls are offered: the monitor and matrix pages are not imported.
    void setWalls(const QList<WallInfo> &walls, int spliceWalls, const QList<WallInputInfo> &inputs,
                  const QSet<int> &read);
    // Whether the chosen wall holds nothing read from a processor: its layout in the backup is
    // a default one, which is not shown, and the import does not send it.
    bool chosenWallUnread() const;

    // The box colour of input `index` ("#RRGGBB"); outside the table the neutral white.
    static QString inputColor(int index);
    // A wall-pixel rectangle on a drawing area of `area` for a wall of columns x rows screens;
    // an empty rectangle when the wall has no columns or rows.
    static QRect scaledRect(const QRect &wallRect, const QSize &area, int columns, int rows);

public slots:
    void paintDashBoxLine();
    void drawPreviewByInfo(const StoreWinList &windows);
    void setPreviewWinCreate();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_cbxSpliceWall_currentIndexChanged(int index);
    void on_listvModeView_clicked(const QModelIndex &index);
    void on_btnAImportToM_clicked();
    void on_btnExit_clicked();
    void on_pushButton_2_clicked();

private:
    // The scene list of the chosen wall, or null when there is none.
    const QList<ModeInfo> *chosenList() const;
    // The backup's record of the chosen wall, or null when there is none.
    const WallInfo *chosenRecord() const;
    // The name of input `input` of the chosen wall; past the end, the last input's.
    QString inputName(int input) const;
    void fillModeView();
    // One entry per scene list of a splice wall (all lists while the splice walls are not known).
    void fillWallCombo();
    // The grid and the first scene of the chosen wall, or the note that it was not read.
    void showChosenWall();

    Ui::yzkImportPrev *ui;
    int chosenWall = 0;
    QList<QWidget *> boxes;
    QLabel *notRead = nullptr;
    QList<WallInfo> walls;
    QList<WallInputInfo> wallInputs;
    QSet<int> readWalls;
    int spliceCount = -1;

    // Shared by every instance: the import hands the lists over before it runs the dialog.
    static QList<QList<ModeInfo>> wallModeList;
};
