/*
 * Watches the application's events and answers the login dialog, message boxes and main window
 * according to a plan. The event filter only notices a window and starts a timer; the answer
 * itself runs later from the event loop, once the window's own event handling is done. Flags keep
 * the login answer and the main window's ending to one time each, while every message box shown is
 * closed.
 */
#include "app/testdrive.h"

#include "app/appproject.h"
#include "users/qlogin.h"
#include "widgets/yzk_msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>
#include <time.h>

namespace {

void say(const QString &line)
{
    std::fprintf(stderr, "drive: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

qint64 realtimeNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

} // namespace

void TestDrive::installFromEnvironment()
{
    const QByteArray plan = qgetenv(kVariable);
    if (!plan.isEmpty())
        install(QString::fromLocal8Bit(plan));
}

TestDrive *TestDrive::install(const QString &plan)
{
    // The application owns the drive and deletes it, so a QApplication must exist before this is
    // called.
    return new TestDrive(plan, qApp);
}

TestDrive::TestDrive(const QString &plan, QObject *parent)
    : QObject(parent)
{
    // Only the first "=" separates key from value, so "login=NAME:a=b" keeps "NAME:a=b" whole.
    // Unknown keys are passed over, and an exit value that is no number counts as 0.
    for (const QString &item : plan.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = item.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = item.section(QLatin1Char('='), 1);
        if (key == QLatin1String("login")) {
            login = value;
        } else if (key == QLatin1String("exit")) {
            hasExit = true;
            exitCode = value.toInt();
        }
    }
    qApp->installEventFilter(this);
}

// Returns false on every path, so each watched event still reaches its widget.
bool TestDrive::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // The filter sees the paint before the dialog handles it, so even a delay of 0 puts the answer
    // after the drawing.
    if (event->type() == QEvent::Paint && !loginPainted && qobject_cast<Qlogin *>(widget)) {
        loginPainted = true;
        say(QStringLiteral("login shown %1").arg(realtimeNs()));
        scheduleLoginAnswer(widget, 0);
    }
    if (event->type() != QEvent::Show)
        return false;
    if (qobject_cast<Qlogin *>(widget)) {
        // Answered once drawn; a platform that draws nothing gets the answer a little later.
        scheduleLoginAnswer(widget, 1000);
    } else if (qobject_cast<YZK_MsgBox *>(widget)) {
        // The box may be deleted before the timer fires; the guarded pointer is then null and
        // nothing is closed.
        QPointer<QWidget> box(widget);
        QTimer::singleShot(0, this, [this, box] {
            if (box)
                closeMessageBox(box);
        });
    } else if (!mainShown && qobject_cast<Appproject *>(widget)) {
        mainShown = true;
        say(QStringLiteral("main window shown"));
        if (!hasExit)
            return false;
        QPointer<QWidget> window(widget);
        QTimer::singleShot(0, this, [this, window] {
            if (window)
                finishMainWindow(window);
        });
    }
    return false;
}

void TestDrive::scheduleLoginAnswer(QWidget *dialog, int delayMs)
{
    if (login.isEmpty())
        return;
    QPointer<QWidget> guarded(dialog);
    QTimer::singleShot(delayMs, this, [this, guarded] {
        // Both the paint and the show schedule an answer. The first to find the dialog visible
        // sets the flag and the other does nothing; the flag is not reset, so a later login dialog
        // gets no answer.
        if (guarded && guarded->isVisible() && !loginAnswered) {
            loginAnswered = true;
            answerLogin(guarded);
        }
    });
}

void TestDrive::answerLogin(QWidget *dialog)
{
    auto *dlg = qobject_cast<QDialog *>(dialog);
    if (this->login == QLatin1String("cancel")) {
        say(QStringLiteral("login cancelled"));
        dlg->reject();
        return;
    }
    const QString name = this->login.section(QLatin1Char(':'), 0, 0);
    // All that follows the first colon is the password, so "NAME:a:b" gives "a:b".
    const QString password = this->login.section(QLatin1Char(':'), 1);
    // Found by kind rather than by name: the account box is the editable combo, the password
    // the field that hides what is typed.
    for (QComboBox *user : dialog->findChildren<QComboBox *>()) {
        if (user->isEditable()) {
            user->setEditText(name);
            break;
        }
    }
    for (QLineEdit *pw : dialog->findChildren<QLineEdit *>()) {
        if (pw->echoMode() == QLineEdit::Password) {
            pw->setText(password);
            break;
        }
    }
    // Chosen before the click, because click() runs the directly connected handlers before it
    // returns. That is also why the dialog's visibility can be tested right afterwards.
    if (auto *demo = dialog->findChild<QRadioButton *>(QStringLiteral("rdoSocketDemo")))
        demo->setChecked(true);
    if (auto *button = dialog->findChild<QAbstractButton *>(QStringLiteral("btnLogin")))
        button->click();
    // A refused account leaves the dialog open; nobody would answer it.
    if (dlg->isVisible()) {
        say(QStringLiteral("login refused"));
        dlg->reject();
    } else {
        say(QStringLiteral("logged in as %1").arg(name));
    }
}

void TestDrive::closeMessageBox(QWidget *box)
{
    QStringList texts;
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            texts.append(label->text());
    }
    QStringList buttons;
    for (const QPushButton *button : box->findChildren<QPushButton *>()) {
        // Asks whether the button would show within the box, so buttons the box has hidden are
        // left out of the report.
        if (button->isVisibleTo(box) && !button->text().isEmpty())
            buttons.append(button->text());
    }
    // What the box looks like: its buttons and whether it wears the program's skin.
    const bool skinned = !box->styleSheet().isEmpty() || !qApp->styleSheet().isEmpty();
    say(QStringLiteral("message: %1 [buttons: %2] [skin: %3]")
            .arg(texts.join(QLatin1String(" | ")), buttons.join(QLatin1String(", ")),
                 skinned ? QStringLiteral("yes") : QStringLiteral("no")));
    qobject_cast<QDialog *>(box)->reject();
}

void TestDrive::finishMainWindow(QWidget *window)
{
    // A restarted copy gets the plan without its exit.
    QStringList kept;
    // Works on the variable and not on the parsed plan: "login=cancel;exit=5" becomes
    // "login=cancel", which processes started from here on inherit.
    for (const QString &item : QString::fromLocal8Bit(qgetenv(kVariable)).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!item.startsWith(QLatin1String("exit=")))
            kept.append(item);
    }
    qputenv(kVariable, kept.join(QLatin1Char(';')).toLocal8Bit());

    say(QStringLiteral("ending with %1").arg(exitCode));
    // Code 0 takes the path of a person closing the window. Any other code needs the event loop to
    // return it, so the close routine is called directly and the loop is ended with the code.
    if (exitCode == 0) {
        window->close();
        return;
    }
    qobject_cast<Appproject *>(window)->thisSoftwareClose();
    QCoreApplication::exit(exitCode);
}
