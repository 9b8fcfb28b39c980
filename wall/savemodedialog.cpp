/*
 * Builds the scene form in code and hands its input back through two public fields. The caller
 * prepares it with setModeIndex() and, for a name of its own, setModeName() after that, because a
 * non-zero index overwrites the name. Confirming checks the number, fills modeName and modeNumber
 * and accepts; cancel and the title bar's close button leave both fields as they were.
 */
#include "wall/savemodedialog.h"

#include "widgets/yzk_msgbox.h"
#include "widgets/yzkspinbox.h"

#include "wall/dialogtitle.h"
#include "wall/logcategory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtDebug>

SaveModeDialog::SaveModeDialog(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
{
    setObjectName(QStringLiteral("SaveModeDialog"));
    setWindowTitle(tr("Dialog"));
    resize(370, 207);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    bgSaveMode = new QWidget(this);
    bgSaveMode->setObjectName(QStringLiteral("BGSaveMode"));
    auto *outer = new QVBoxLayout(bgSaveMode);
    outer->setContentsMargins(0, 0, 0, 0);

    QWidget *title = makeDialogTitle(bgSaveMode, tr("保存场景"));
    outer->addWidget(title);

    auto *work = new QWidget(bgSaveMode);
    work->setObjectName(QStringLiteral("Work"));
    auto *grid = new QGridLayout(work);
    grid->setSpacing(4);
    label2 = new QLabel(tr("场景序号："), work);
    label2->setObjectName(QStringLiteral("label_2"));
    spinBoxIndex = new YZKSpinBox(work);
    spinBoxIndex->setObjectName(QStringLiteral("spinBoxIndex"));
    // The same limits are tested in on_btnConfrim_clicked() and named in its condition; change
    // them together.
    spinBoxIndex->setRange(1, 32);
    auto *label = new QLabel(tr("场景名称："), work);
    label->setObjectName(QStringLiteral("label"));
    editModeName = new QLineEdit(tr("场景描述"), work);
    editModeName->setObjectName(QStringLiteral("editModeName"));
    auto *splitter = new QSplitter(Qt::Horizontal, work);
    auto *btnConfrim = new QPushButton(tr("确定"), splitter);
    btnConfrim->setObjectName(QStringLiteral("btnConfrim"));
    auto *btnCancel = new QPushButton(tr("取消"), splitter);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton *b : {btnConfrim, btnCancel}) {
        b->setMinimumHeight(26);
        b->setFocusPolicy(Qt::NoFocus);
    }
    grid->addWidget(label2, 1, 0);
    grid->addWidget(spinBoxIndex, 1, 1);
    grid->addWidget(label, 2, 0);
    grid->addWidget(editModeName, 2, 1);
    // The buttons keep their own height below the fields; the rest of the frame stays free.
    splitter->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The empty row 3 takes the spare height, which keeps the fields at the top and the buttons at
    // the bottom.
    grid->setRowStretch(3, 1);
    grid->addWidget(splitter, 4, 0, 1, 2);
    outer->addWidget(work, 1);

    if (bgSaveMode->width() < width() || bgSaveMode->height() < height())
        bgSaveMode->setMinimumSize(width(), height());
    // The dialog is as large as its frame, whatever size the skin gives the frame: nothing of
    // the title bar or the fields is cut off.
    auto *host = new QVBoxLayout(this);
    host->setContentsMargins(0, 0, 0, 0);
    host->addWidget(bgSaveMode);
    // The buttons take no focus, so the shortcut lets Return confirm while the cursor is in a
    // field. Qt reports the keypad's key separately, as Key_Enter.
    btnConfrim->setShortcut(Qt::Key_Return);
    // Has to come after the children exist and have their object names: the slots are matched by
    // names such as `btnConfrim`, and `btnExit` comes from makeDialogTitle().
    QMetaObject::connectSlotsByName(this);
}

void SaveModeDialog::setModeIndex(int number)
{
    if (number != 0) {
        spinBoxIndex->setValue(number);
        editModeName->setText(tr("Scene_%1").arg(number));
        return;
    }
    // Only the row disappears; the box keeps its value, and confirming still checks it and copies
    // it to modeNumber. In a rename, only modeName is meaningful.
    spinBoxIndex->hide();
    label2->hide();
}

void SaveModeDialog::setModeName(const QString &name)
{
    editModeName->setText(name);
}

void SaveModeDialog::on_btnConfrim_clicked()
{
    // Text that is not a plain number converts to 0 and so ends in the error message below.
    const int number = spinBoxIndex->text().toInt(nullptr, 10);
    qCDebug(lcWall) << LOG_WHERE("SaveModeDialog::on_btnConfrim_clicked", __LINE__) << "editModeName" << number;
    if (number >= 1 && number <= 32) {
        qCDebug(lcWall) << LOG_WHERE("SaveModeDialog::on_btnConfrim_clicked", __LINE__) << "iffffffffffffffffffffff";
        // Stored before accept(), which emits its signals at once, so a connected slot already
        // sees the new values.
        modeName = editModeName->text();
        modeNumber = number;
        accept();
        return;
    }
    qCDebug(lcWall) << LOG_WHERE("SaveModeDialog::on_btnConfrim_clicked", __LINE__) << "elsssssssssssssssssssssssssse";
    // The dialog stays open afterwards, so the number can be corrected.
    YZK_MsgBox::ask(tr("Error"), tr("Please enter the correct serial numbers"), QMessageBox::Yes,
                    QMessageBox::Yes);
}

void SaveModeDialog::on_btnCancel_clicked()
{
    // QDialog treats closing a visible dialog as reject(), so exec() does not return Accepted.
    close();
}

void SaveModeDialog::on_btnExit_clicked()
{
    close();
}
