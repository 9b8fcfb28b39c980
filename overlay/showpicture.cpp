#include "overlay/showpicture.h"

#include "ui_showpicture.h"

#include <QKeyEvent>
#include <QPainter>

ShowPicture::ShowPicture(QWidget *parent)
    : QDialog(parent), ui(new Ui::ShowPicture)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The picture never asks the viewer for more room than the display has.
    ui->label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

ShowPicture::~ShowPicture()
{
    delete ui;
}

void ShowPicture::showImage(const QImage &image)
{
    // Exactly the display's size: a pixel more would grow the viewer by one with each region
    // and cut the region's right and bottom edge.
    ui->label->setGeometry(0, 0, width(), height());
    QPixmap pixmap(ui->label->size());
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.drawImage(QRect(QPoint(0, 0), pixmap.size()), image);
    painter.end();
    ui->label->setPixmap(pixmap);
}

QPixmap ShowPicture::shownPixmap() const
{
    return ui->label->pixmap(Qt::ReturnByValue);
}

void ShowPicture::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        event->ignore();
}
