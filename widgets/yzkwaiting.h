#pragma once

#include <QDialog>
#include <QString>

#include "widgets/framelessdrag.h"

namespace Ui {
class YZKWaiting;
}

// The modal wait box with a running busy bar. It stands until its owner closes it (the end of
// the device sync, for instance) or the user closes it by its title button.
class YZKWaiting : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit YZKWaiting(QWidget *parent = nullptr);
    ~YZKWaiting() override;

    void setWaitText(const QString &text);
    // What is waited for and how far it is, under the bar; hidden while empty.
    void setWaitDetail(const QString &text);
    QString waitDetail() const;

private slots:
    void on_btnExit_clicked();

private:
    Ui::YZKWaiting *ui;
};
