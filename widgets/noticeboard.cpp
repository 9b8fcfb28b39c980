#include "widgets/noticeboard.h"

#include "widgets/logcategory.h"
#include "widgets/standingbox.h"
#include "widgets/yzk_msgbox.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

NoticeBoard::NoticeBoard(QWidget *owner)
    : QObject(owner), owner(owner)
{
}

NoticeBoard::~NoticeBoard()
{
    if (blocker)
        blocker->removeEventFilter(this);
    delete open.data();
    delete spare.data();
}

void NoticeBoard::post(const QString &kind, const QString &title, const QString &text)
{
    if (open && kind == openKind) {
        if (text != openText) {
            open->setMsgBoxInfo(title, text, QMessageBox::Yes, QMessageBox::Yes);
            openText = text;
        }
        ++openRepeats;
        ++repeats;
        return;
    }
    for (Notice &n : queue) {
        if (n.kind == kind) {
            n.title = title;
            n.text = text;
            ++repeats;
            return;
        }
    }
    queue.append(Notice{kind, title, text});
    showNext();
}

void NoticeBoard::withdraw(const QString &kind)
{
    queue.erase(std::remove_if(queue.begin(), queue.end(), [&kind](const Notice &n) { return n.kind == kind; }),
                queue.end());
    if (open && kind == openKind) {
        qCDebug(lcApp).noquote() << LOG_WHERE("NoticeBoard::withdraw") << "notice" << kind << "no longer holds";
        open->done(QDialog::Rejected);
    }
}

bool NoticeBoard::holds(const QString &kind) const
{
    if (open && kind == openKind)
        return true;
    for (const Notice &n : queue) {
        if (n.kind == kind)
            return true;
    }
    return false;
}

void NoticeBoard::showNext()
{
    if (open || queue.isEmpty())
        return;
    // Shown over another modal dialog, a notice would be blocked by it or covered; over the
    // owner's own window it stands as the owner's child. A box standing without blocking (the
    // wall read's wait box) holds notices back too.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && owner && modal == owner->window())
        modal = nullptr;
    if (!modal)
        modal = StandingBox::shown();
    if (modal) {
        if (blocker != modal) {
            if (blocker)
                blocker->removeEventFilter(this);
            blocker = modal;
            modal->installEventFilter(this);
            connect(modal, &QObject::destroyed, this, &NoticeBoard::retry, Qt::UniqueConnection);
        }
        return;
    }
    const Notice n = queue.takeFirst();
    // Building a box (its form under the skin) costs far more than showing a hidden one again.
    YZK_MsgBox *box = std::exchange(spare, nullptr);
    if (!box) {
        box = new YZK_MsgBox;
        box->setParent(owner, Qt::Dialog | Qt::FramelessWindowHint);
        box->setWindowModality(Qt::NonModal);
        connect(box, &QDialog::finished, this, &NoticeBoard::closed);
    }
    box->setMsgBoxInfo(n.title, n.text, QMessageBox::Yes, QMessageBox::Yes);
    open = box;
    openKind = n.kind;
    openText = n.text;
    openRepeats = 0;
    placeOverOwner(box);
    box->show();
    box->raise();
}

void NoticeBoard::placeOverOwner(QWidget *box) const
{
    // Centred over the owner's window and kept on its screen, as a dialog places itself; placed
    // here, the dialog does not look through every top-level widget to find its host.
    if (!box->testAttribute(Qt::WA_Resized)) {
        box->adjustSize();
        box->setAttribute(Qt::WA_Resized, false);
    }
    const QWidget *host = owner ? owner->window() : nullptr;
    QScreen *screen = host ? host->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    QRect r(QPoint(), box->size());
    r.moveCenter(host && host->isVisible() ? host->frameGeometry().center() : area.center());
    if (area.isValid()) {
        r.moveLeft(qMax(area.left(), qMin(r.left(), area.right() + 1 - r.width())));
        r.moveTop(qMax(area.top(), qMin(r.top(), area.bottom() + 1 - r.height())));
    }
    box->move(r.topLeft());
}

void NoticeBoard::closed()
{
    if (openRepeats > 0)
        qCWarning(lcApp).noquote() << LOG_WHERE("NoticeBoard::closed") << "notice" << openKind << "asked for"
                                   << openRepeats << "more times while it was open";
    const QString kind = openKind;
    if (open) {
        delete spare.data();
        spare = open;
    }
    open = nullptr;
    openKind.clear();
    openText.clear();
    openRepeats = 0;
    emit noticeClosed(kind);
    // The next one after this event, so the box that just closed is gone from the screen.
    retry();
}

void NoticeBoard::retry()
{
    QTimer::singleShot(0, this, &NoticeBoard::showNext);
}

bool NoticeBoard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == blocker && event->type() == QEvent::Hide) {
        blocker->removeEventFilter(this);
        blocker = nullptr;
        retry();
    }
    return QObject::eventFilter(watched, event);
}
