#pragma once

#include <QString>
#include <QThread>

// The check of a camera's stream address: the address is opened as an RTSP stream over TCP
// with FFmpeg, with socket time-outs growing from 0.2 s to 0.8 s (seven tries) and a deadline
// on each try, so no open blocks for ever.
namespace StreamCheck {

// One try; true when the stream opened.
bool tryOpen(const QString &address, int timeoutMicroseconds);
// The seven tries; true at the first success.
bool verifyStreamUrl(const QString &address);

} // namespace StreamCheck

// Runs the check off the GUI thread and reports it there. One check at a time; the destructor
// waits for the check in hand.
class StreamCheckTask : public QThread
{
    Q_OBJECT

public:
    explicit StreamCheckTask(QObject *parent = nullptr);
    ~StreamCheckTask() override;

    // False while a check runs.
    bool check(const QString &address);

signals:
    void checked(QString address, bool ok);

protected:
    void run() override;

private:
    QString address;
};
