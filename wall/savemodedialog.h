#pragma once

#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class YZKSpinBox;

// Asks for the number and name of a new scene, or (number row hidden) a new name for an existing
// one. Saves nothing: the caller reads modeName and modeNumber after an accepted exec().
class SaveModeDialog : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit SaveModeDialog(QWidget *parent = nullptr);

    // A number from 1 to 32 proposes it with the name "Scene_<number>"; 0 hides the number row.
    void setModeIndex(int number);
    void setModeName(const QString &name);

    QString modeName;
    int modeNumber = 0;

private slots:
    void on_btnConfrim_clicked();
    void on_btnCancel_clicked();
    void on_btnExit_clicked();

private:
    QWidget *bgSaveMode = nullptr;
    QLabel *label2 = nullptr;
    YZKSpinBox *spinBoxIndex = nullptr;
    QLineEdit *editModeName = nullptr;
};
