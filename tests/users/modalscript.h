#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>

// Answers the modal boxes that the code under test opens by itself, so that no test waits for
// a person. Each box met is recorded; the queued steps answer them in turn, and a box met with
// no step left is rejected (and still recorded, for the test to see). Context menus are
// recorded and closed.
class ModalScript : public QObject
{
public:
    using Step = std::function<void(QDialog *box)>;
    struct Seen
    {
        QString className;
        QString title;
        QString text; // the message label of a message box
    };

    ModalScript()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start();
    }

    void then(const Step &step) { steps.append(step); }
    void thenClick(const char *button)
    {
        const QString name = QString::fromLatin1(button);
        then([name](QDialog *box) {
            if (auto *b = box->findChild<QPushButton *>(name))
                b->click();
            else
                box->done(-1);
        });
    }
    void thenConfirm() { thenClick("btnMsgComfirm"); }

    QList<Seen> seen;
    int pending() const { return steps.size(); }

private:
    void poll()
    {
        // A context menu is recorded (its entries, "|"-joined) and closed.
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            if (!menu->property("modalScriptSeen").toBool()) {
                menu->setProperty("modalScriptSeen", true);
                QStringList entries;
                for (QAction *a : menu->actions())
                    entries << a->text();
                seen.append({QStringLiteral("QMenu"), menu->objectName(), entries.join('|')});
                QTimer::singleShot(0, menu, &QMenu::close);
            }
            return;
        }
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box || box->property("modalScriptSeen").toBool() || !box->isVisible())
            return;
        box->setProperty("modalScriptSeen", true);
        Seen s;
        s.className = QString::fromLatin1(box->metaObject()->className());
        s.title = box->windowTitle();
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("lblMessage")))
            s.text = label->text();
        seen.append(s);
        if (steps.isEmpty()) {
            box->done(-1);
            return;
        }
        // Run outside this poll, so that a box the step opens in turn is answered as well.
        const Step step = steps.takeFirst();
        QTimer::singleShot(0, box, [step, box] { step(box); });
    }

    QTimer timer;
    QList<Step> steps;
};
