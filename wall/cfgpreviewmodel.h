#pragma once

#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QPixmap>

class QLabel;

// Shows a scene's picture before it is recalled; recalls nothing itself: exec() is 1 after
// Confirm, 0 after Cancel, the close button or Escape.
class CFGPreviewModel : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit CFGPreviewModel(QWidget *parent = nullptr);

    // A path that names no readable picture leaves the preview empty.
    void setPreviewPic(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnConfrim_clicked();
    void on_btnCancel_clicked();
    void on_btnExit_clicked();

private:
    QLabel *labelPreview = nullptr;
    QPixmap picture;
};
