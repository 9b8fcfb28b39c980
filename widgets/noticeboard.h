#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "widgets/yzk_msgbox.h"

class QWidget;

// The notices of a window (the replies' for the main window). One is open at a time and none
// runs a loop of its own, so the replies behind it are still handled. A notice of the kind that
// is open, or of a kind that already waits, is counted instead of shown again (a waiting one
// takes the newest text). While another modal dialog or a standing box (the sync's wait box) is
// up, notices wait until it closes, so that none sits under it; the owner's own window, modal or
// not, does not hold them back. A notice that a later event makes untrue is withdrawn.
class NoticeBoard : public QObject
{
    Q_OBJECT
public:
    explicit NoticeBoard(QWidget *owner);
    ~NoticeBoard() override;

    void post(const QString &kind, const QString &title, const QString &text);

    // Closes the notice of the kind that is open and drops one that waits.
    void withdraw(const QString &kind);

    // Whether a notice of the kind is open or waits.
    bool holds(const QString &kind) const;
    // The open notice; null when none is.
    YZK_MsgBox *openNotice() const { return open; }
    // Notices waiting to be shown.
    int waiting() const { return int(queue.size()); }
    // Notices counted rather than shown, since the board was made.
    int counted() const { return repeats; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void noticeClosed(const QString &kind);

private:
    void placeOverOwner(QWidget *box) const;
    struct Notice
    {
        QString kind;
        QString title;
        QString text;
    };
    void showNext();
    void retry();
    void closed();

    QWidget *owner;
    QList<Notice> queue;
    QPointer<YZK_MsgBox> open;
    // The last box closed, hidden, shown again for the next notice (all have the same buttons).
    QPointer<YZK_MsgBox> spare;
    QString openKind;
    QString openText;
    int openRepeats = 0;
    int repeats = 0;
    QPointer<QWidget> blocker; // the other modal dialog the queue waits for
};
