#pragma once

#include "widgets/yzk_msgbox.h"
#include "widgets/yzkwaiting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QStringList>

#include <functional>

// Records the program's message boxes (their texts, joined by " | ") and wait boxes as they
// are shown; the test drive closes the message boxes. Install it after the drive so that it
// sees each box before the drive closes it.
class DialogWatch : public QObject
{
public:
    DialogWatch()
    {
        clock.start();
        qApp->installEventFilter(this);
    }
    ~DialogWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        if (auto *box = qobject_cast<YZK_MsgBox *>(watched)) {
            QStringList texts;
            for (const QLabel *label : box->findChildren<QLabel *>()) {
                if (!label->text().isEmpty())
                    texts.append(label->text());
            }
            messages.append(texts.join(QLatin1String(" | ")));
            messageAtMs.append(clock.elapsed());
            if (onMessage)
                onMessage();
        } else if (qobject_cast<YZKWaiting *>(watched)) {
            ++waitBoxes;
        }
        return false;
    }

    // Message boxes whose texts include fragment.
    int count(const QString &fragment) const
    {
        int n = 0;
        for (const QString &m : messages)
            n += m.contains(fragment) ? 1 : 0;
        return n;
    }

    void clear()
    {
        messages.clear();
        messageAtMs.clear();
        waitBoxes = 0;
        clock.restart();
    }

    // Called as each message box shows, before it is closed: what stands while it is read.
    std::function<void()> onMessage;
    QStringList messages;
    QList<qint64> messageAtMs; // since the watch was made or cleared
    int waitBoxes = 0;
    QElapsedTimer clock;
};
