/*
 * Runs the waiting box, whose title text doubles as its mode. With the searching text, showEvent
 * offers the cancel button and starts a one-shot timer that asks for the search; with other text
 * it just waits. The text therefore has to be set before the box is shown.
 */
#include "video/cfgonvifwait.h"

#include "ui_cfgonvifwait.h"

#include <QPushButton>
#include <QTimer>

CFGOnvifWait::CFGOnvifWait(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::CFGOnvifWait)
    , startTimer(new QTimer(this))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->btnExit->hide();
    ui->progressBar->setFormat(tr("Searching for devices,Plase wait"));
    startTimer->setSingleShot(true);
    startTimer->setInterval(1000);
    connect(startTimer, &QTimer::timeout, this, &CFGOnvifWait::slot_startTimer);
    // The timer is stopped first, so a cancel during the delay does not still start a search.
    connect(ui->btnCancel, &QPushButton::clicked, this, [this] {
        startTimer->stop();
        emit cancelRequested();
        close();
    });
}

CFGOnvifWait::~CFGOnvifWait()
{
    delete ui;
}

QString CFGOnvifWait::searchingText()
{
    return tr("Searching...");
}

QString CFGOnvifWait::verifyingText()
{
    return tr("Verifying...");
}

void CFGOnvifWait::setWaitText(const QString &text)
{
    ui->TitleName->setText(text);
}

QString CFGOnvifWait::waitText() const
{
    return ui->TitleName->text();
}

void CFGOnvifWait::setStartDelay(int milliseconds)
{
    startTimer->setInterval(milliseconds);
}

void CFGOnvifWait::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const bool searching = ui->TitleName->text() == searchingText();
    ui->btnCancel->setVisible(searching);
    if (searching)
        startTimer->start();
}

void CFGOnvifWait::slot_startTimer()
{
    emit sgn_startSearchIPC();
}

// The timer may still be pending when the search is reported over; stopping it prevents a late
// start.
void CFGOnvifWait::slot_stopSearchIPC()
{
    startTimer->stop();
    close();
}
