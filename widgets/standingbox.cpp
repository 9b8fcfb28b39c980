#include "widgets/standingbox.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace StandingBox {

namespace {
constexpr char kProperty[] = "standingBox";
}

void mark(QWidget *box)
{
    box->setProperty(kProperty, true);
}

bool isMarked(const QObject *object)
{
    return object && object->property(kProperty).toBool();
}

QWidget *shown()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && isMarked(top))
            return top;
    return nullptr;
}

} // namespace StandingBox
