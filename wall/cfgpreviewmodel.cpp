/*
 * Builds a small dialog in code, a preview above two buttons, and shows a scene picture scaled to
 * fit. setPreviewPic only loads the picture and showEvent puts it into the label, so the path has
 * to be set before the dialog is shown.
 */
#include "wall/cfgpreviewmodel.h"

#include "wall/dialogtitle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

CFGPreviewModel::CFGPreviewModel(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
{
    setObjectName(QStringLiteral("CFGPreviewModel"));
    setWindowTitle(tr("Dialog"));
    resize(503, 336);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget *title = makeDialogTitle(this, tr("场景调用"));
    outer->addWidget(title);

    auto *work = new QWidget(this);
    work->setObjectName(QStringLiteral("Work"));
    auto *grid = new QGridLayout(work);
    grid->setSpacing(9);
    grid->setContentsMargins(9, 9, 9, 9);
    labelPreview = new QLabel(QStringLiteral("TextLabel"), work);
    labelPreview->setObjectName(QStringLiteral("labelPreview"));
    labelPreview->setAlignment(Qt::AlignCenter);
    // Otherwise the pixmap's size would feed back into the layout, and a large picture would push
    // the dialog apart.
    labelPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    grid->addWidget(labelPreview, 0, 0, 1, 11);
    auto *btnConfrim = new QPushButton(tr("确定"), work);
    btnConfrim->setObjectName(QStringLiteral("btnConfrim"));
    auto *btnCancel = new QPushButton(tr("取消"), work);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton *b : {btnConfrim, btnCancel})
        b->setFocusPolicy(Qt::NoFocus);
    // Expanding spacers take the columns without a button, four on each side and one between,
    // which keeps the pair centred.
    for (int c : {0, 1, 2, 3, 5, 7, 8, 9, 10})
        grid->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding), 1, c);
    grid->addWidget(btnConfrim, 1, 4);
    grid->addWidget(btnCancel, 1, 6);
    grid->setRowStretch(0, 1);
    outer->addWidget(work, 1);

    btnConfrim->setShortcut(Qt::Key_Return);
    // Has to run after the children exist and carry their names: on_btnConfrim_clicked is joined
    // to the child btnConfrim by name, so renaming only one of them breaks the link.
    QMetaObject::connectSlotsByName(this);
}

void CFGPreviewModel::setPreviewPic(const QString &path)
{
    // Emptied first, so that an empty path does not keep the picture of an earlier call.
    picture = QPixmap();
    if (!path.isEmpty())
        picture.load(path);
}

void CFGPreviewModel::showEvent(QShowEvent *event)
{
    // Scaled from the full-size original at each show: 1920 x 1080 in a label of 480 x 280 gives
    // 480 x 270.
    labelPreview->setPixmap(picture.isNull()
            ? picture
            : picture.scaled(labelPreview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QDialog::showEvent(event);
}

void CFGPreviewModel::on_btnConfrim_clicked()
{
    accept();
}

void CFGPreviewModel::on_btnCancel_clicked()
{
    close();
}

void CFGPreviewModel::on_btnExit_clicked()
{
    close();
}
