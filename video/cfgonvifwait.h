#pragma once

#include <QDialog>
#include <QString>

#include "widgets/framelessdrag.h"

namespace Ui {
class CFGOnvifWait;
}

class QTimer;

// The busy box of the camera dialog while a camera search or a verification runs. Shown with
// the search text, it asks for the discovery one second later; the search's end closes it, and
// so does its "Cancel" (shown for a search only), which asks for the search to stop.
class CFGOnvifWait : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit CFGOnvifWait(QWidget *parent = nullptr);
    ~CFGOnvifWait() override;

    void setWaitText(const QString &text);
    QString waitText() const;
    static QString searchingText();
    static QString verifyingText();
    // The pause between showing the search text and asking for the search (1000 ms).
    void setStartDelay(int milliseconds);

public slots:
    void slot_startTimer();
    void slot_stopSearchIPC();

signals:
    void sgn_startSearchIPC();
    void cancelRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::CFGOnvifWait *ui;
    QTimer *startTimer;
};
