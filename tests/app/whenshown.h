#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

// Runs `act` on the first visible top-level widget of type D once it is shown (a modal dialog
// runs its own loop: the check turns in it).
template <class D, class Act>
void whenShown(QObject *context, Act act)
{
    auto *timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [timer, act] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<D *>(top); d && d->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(d);
                return;
            }
        }
    });
    timer->start(5);
}
