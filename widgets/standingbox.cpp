#include "widgets/standingbox.h"

#include <QPointer>
#include <QVariant>
#include <QVector>
#include <QWidget>

namespace StandingBox {

namespace {
constexpr char kProperty[] = "standingBox";

// The marked boxes, so that finding one shown looks at them alone, not at every top-level widget
// (notices ask for it at each reply that brings one).
QVector<QPointer<QWidget>> &marked()
{
    static QVector<QPointer<QWidget>> boxes;
    return boxes;
}
} // namespace

void mark(QWidget *box)
{
    box->setProperty(kProperty, true);
    auto &boxes = marked();
    boxes.removeAll(nullptr);
    if (!boxes.contains(box))
        boxes.append(box);
}

bool isMarked(const QObject *object)
{
    return object && object->property(kProperty).toBool();
}

QWidget *shown()
{
    for (const QPointer<QWidget> &box : marked())
        if (box && box->isWindow() && box->isVisible())
            return box;
    return nullptr;
}

} // namespace StandingBox
