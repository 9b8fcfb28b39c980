#pragma once

// Shared by the matrix and monitor page tests: a drop as the input tree makes it, the texts the
// fake processor received, a page's tile by record, and a menu entry chosen by object name.

#include "link/commandlayer.h"
#include "tests/support/fakeprocessor.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QStringList>
#include <QTest>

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

// Everything the processor received since the last call, up to a marker sent now.
inline QStringList receivedTexts(FakeProcessor &processor)
{
    const QByteArray marker = "<get,linkstate>";
    Commandlayer::UI_SendCmdToService(QString::fromLatin1(marker));
    const bool seen = QTest::qWaitFor([&] {
        const QList<QByteArray> p = processor.payloads();
        return !p.isEmpty() && p.last().startsWith(marker);
    }, 5000);
    if (!seen)
        return {QStringLiteral("no marker")};
    QStringList texts;
    for (QByteArray p : processor.payloads()) {
        while (p.endsWith('\0'))
            p.chop(1);
        if (p != marker)
            texts << QString::fromLatin1(p);
    }
    processor.clear();
    return texts;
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
