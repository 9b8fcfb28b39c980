#pragma once

#include "widgets/yzk_msgbox.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Answers every message box of the program while it lives and records its title and text
// ("title | text"): accepts (as OK) when `accept` is set, otherwise cancels.
class BoxWatcher : public QObject
{
public:
    explicit BoxWatcher(bool accept = false) : accept(accept) { qApp->installEventFilter(this); }

    bool accept;
    QStringList boxes;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<YZK_MsgBox *>(watched);
        if (!box || event->type() != QEvent::Show)
            return false;
        const auto *title = box->findChild<QLabel *>(QStringLiteral("TitleName"));
        const auto *text = box->findChild<QLabel *>(QStringLiteral("lblMessage"));
        boxes.append((title ? title->text() : QString()) + QStringLiteral(" | ")
                     + (text ? text->text() : QString()));
        QPointer<QDialog> guarded(box);
        QTimer::singleShot(0, this, [this, guarded] {
            if (!guarded)
                return;
            if (accept)
                guarded->accept();
            else
                guarded->reject();
        });
        return false;
    }
};
