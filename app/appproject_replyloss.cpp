/*
 * Watches for processor replies lost on the way in. The check compares the current total with the
 * one it last saw; a change is logged and marked on the state label, and the first one also posts
 * a notice.
 */
#include "app/appproject.h"

#include "widgets/noticeboard.h"
#include "link/rscreatethread.h"
#include "link/rsmachinethread.h"
#include "model/logwhere.h"
#include "widgets/logcategory.h"
#include "ui_appproject.h"

#include <QtDebug>

quint64 Appproject::replyLossTotal() const
{
    // A link loop or reply pump that does not exist adds nothing.
    quint64 total = 0;
    if (linkLoop)
        total += linkLoop->receiveLosses().total();
    if (replyPump)
        total += replyPump->mailbox().losses().dropped;
    return total;
}

void Appproject::checkReplyLosses()
{
    const quint64 total = replyLossTotal();
    if (total == replyLossesSeen)
        return;
    // Logs only the losses since the last check: 5 seen and 8 now gives 3.
    qCWarning(lcApp) << LOG_WHERE("Appproject::checkReplyLosses") << total - replyLossesSeen
                     << "replies of the processor lost on the way in";
    replyLossesSeen = total;
    showReplyLossState();
    // Later losses still renew the label, but post no second notice while this flag stays set.
    if (replyLossShown)
        return;
    replyLossShown = true;
    // Not modal: the replies behind it go on.
    notices->post(QStringLiteral("replyLoss"), tr("Primit"),
                  tr("Replies of the processor were lost: the picture of the device may be incomplete. "
                     "Synchronise the data again."));
}

void Appproject::showReplyLossState()
{
    ui->labelstate->setText(tr("Replies lost: the picture of the device may be incomplete"));
    ui->labelstate->setStyleSheet(QStringLiteral("QLabel{color: #B20000;}"));
}
