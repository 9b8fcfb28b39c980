#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs exec() on a dialog and answers it from inside its modal loop: once the dialog is active,
// action gets it. Should the action leave it open, a guard ends the loop with -1, so a faulty
// box fails the test instead of blocking it.
inline int execAnswered(QDialog *dialog, const std::function<void(QDialog *)> &action)
{
    QTimer::singleShot(0, dialog, [dialog, action] {
        if (QTest::qWaitForWindowActive(dialog))
            action(dialog);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, dialog, [dialog] {
        if (dialog->isVisible())
            dialog->done(-1);
    });
    guard.start(10000);
    return dialog->exec();
}

// The widget that receives typed keys right now: the focus widget, else the active window.
inline QWidget *keyTarget()
{
    if (QWidget *w = QApplication::focusWidget())
        return w;
    return QApplication::activeWindow();
}
