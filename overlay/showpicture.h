#pragma once

#include <QDialog>
#include <QImage>

namespace Ui {
class ShowPicture;
}

// A borderless full-screen picture viewer; Escape closes it.
class ShowPicture : public QDialog
{
    Q_OBJECT
public:
    explicit ShowPicture(QWidget *parent = nullptr);
    ~ShowPicture() override;

    // Shows the image stretched over the whole viewer.
    void showImage(const QImage &image);
    QPixmap shownPixmap() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Ui::ShowPicture *ui;
};
