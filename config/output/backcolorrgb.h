#pragma once

#include <QDialog>

namespace Ui {
class BackColorRGB;
}

// The processor's background fill colour: red, green and blue, sent as one board frame per
// press of the button. Nothing is kept; every opening starts from black. It cannot be dragged.
class BackColorRGB : public QDialog
{
    Q_OBJECT
public:
    explicit BackColorRGB(QWidget *parent = nullptr);
    ~BackColorRGB() override;

private slots:
    void on_btnSendBackColor_clicked();
    void on_btnExit_clicked();

private:
    Ui::BackColorRGB *ui;
};
