#pragma once

// Shared by the matrix and monitor page tests: a drop as the input tree makes it, a page's tile
// by record, and a menu entry chosen by object name.

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QStringList>

inline void dropInput(QWidget *target, const QString &text)
{
    QMimeData data;
    data.setData(QStringLiteral("Input/channel"), "Channel");
    data.setText(text);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(target, &drop);
}

// The action of a menu or one of its submenus with this object name, null when none.
inline QAction *menuAction(QMenu *menu, const QString &name)
{
    for (QAction *a : menu->actions()) {
        if (a->objectName() == name)
            return a;
        if (a->menu())
            if (QAction *inner = menuAction(a->menu(), name))
                return inner;
    }
    return nullptr;
}

// The visible texts of a menu's own entries, in order.
inline QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions())
        texts << a->text();
    return texts;
}

// The tile of a matrix or monitor page that shows record `record`, null when none.
template<typename Page>
auto tileOf(Page &page, int record) -> decltype(page.tiles().value(0))
{
    for (auto *t : page.tiles())
        if (t->record().extIndex == record)
            return t;
    return nullptr;
}
