#pragma once

#include "link/wakeevent.h"

#include <QString>
#include <QThread>

#include <atomic>

// The reply pump: hands the text frames of the reply queue to the GUI thread, in order, through
// the queued signal StrFromServiceReturnToUI. It sleeps while the queue is empty; a push onto
// the reply queue or stopThread() wakes it.
class RsCreateThread : public QThread
{
    Q_OBJECT
public:
    explicit RsCreateThread(QObject *parent = nullptr);
    // Stops and joins the pump thread if it still runs.
    ~RsCreateThread() override;

    // Ends run() soon: it is woken if it sleeps.
    void stopThread();

public slots:
    void Initialise();

signals:
    void StrFromServiceReturnToUI(QString text);

protected:
    void run() override;

private:
    std::atomic<bool> stopFlag{false};
    QString label;
    WakeEvent wake;
};
