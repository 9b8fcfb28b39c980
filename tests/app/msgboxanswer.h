#pragma once

#include "widgets/yzk_msgbox.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers every program message box that opens while it lives: OK or Cancel, as told, and keeps
// the title and text of each, so a test can run code that asks without a person.
class MsgBoxAnswerer : public QObject
{
public:
    explicit MsgBoxAnswerer(bool ok = true) : answerOk(ok)
    {
        connect(&poll, &QTimer::timeout, this, [this] { answerOpenBoxes(); });
        poll.start(5);
    }

    void setAnswer(bool ok) { answerOk = ok; }

    QStringList titles;
    QStringList texts;
    // Per box, whether it offered Cancel besides OK.
    QList<bool> cancelShown;
    // Runs with the text of each box while it stands, before it is answered.
    std::function<void(const QString &text)> whileShown;

private:
    void answerOpenBoxes()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<YZK_MsgBox *>(w);
            if (!box || !box->isVisible() || answered.contains(box))
                continue;
            answered << box;
            titles << box->windowTitle();
            const auto *message = box->findChild<QLabel *>("lblMessage");
            texts << (message ? message->text() : QString());
            const auto *cancel = box->findChild<QPushButton *>("btnMsgCancel");
            cancelShown << (cancel && cancel->isVisible());
            if (whileShown)
                whileShown(texts.last());
            const char *name = answerOk ? "btnMsgComfirm" : "btnMsgCancel";
            QPointer<YZK_MsgBox> guard(box);
            QTimer::singleShot(0, box, [guard, name] {
                if (guard)
                    guard->findChild<QPushButton *>(name)->click();
            });
        }
    }

    bool answerOk;
    QTimer poll;
    QList<QPointer<YZK_MsgBox>> answered;
};
