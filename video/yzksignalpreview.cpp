#include "video/yzksignalpreview.h"

YZKSignalPreview::YZKSignalPreview(QWidget *parent)
    : QWidget(parent)
{
}

void YZKSignalPreview::setNoFrame()
{
    frameShown = false;
    update();
}
