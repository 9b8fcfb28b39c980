#include "video/yzkimageplayer.h"

#include "video/frameimage.h"

#include <QPainter>

YZKImagePlayer::YZKImagePlayer(QWidget *parent, int, int)
    : QWidget(parent)
{
}

void YZKImagePlayer::setMapFrame(AVFrame *frame, int capHStart, int capVStart, int capWidth, int capHeight)
{
    picture = FrameImage::captureRegion(frame, capHStart, capVStart, capWidth, capHeight);
    update();
}

void YZKImagePlayer::setImage(const QImage &image)
{
    picture = image;
    update();
}

void YZKImagePlayer::setBackColor(const QColor &color)
{
    background = color;
    update();
}

void YZKImagePlayer::setInputTypeFlag(bool flag)
{
    typeFlag = flag;
    update();
}

void YZKImagePlayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (picture.isNull())
        painter.fillRect(rect(), background);
    else
        painter.drawImage(rect(), picture);
}
