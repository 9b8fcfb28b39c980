#pragma once

#include <QString>
#include <QThread>

#include <atomic>

// The reply pump: hands the text frames of the reply queue to the GUI thread, one a pass, through
// the queued signal StrFromServiceReturnToUI.
class RsCreateThread : public QThread
{
    Q_OBJECT
public:
    explicit RsCreateThread(QObject *parent = nullptr);
    // Stops and joins the pump thread if it still runs.
    ~RsCreateThread() override;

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
};
