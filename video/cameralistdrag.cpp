#include "video/cameralistdrag.h"

CameraListDrag::CameraListDrag(QWidget *parent)
    : QTreeWidget(parent)
{
}
