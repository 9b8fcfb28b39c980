#pragma once

#include <QDialog>
#include <QRect>

// The crop dialog of one input: its window and content rectangles. For now it only keeps the
// rectangles it was given; its form comes with the input-configuration dialogs.
class CFGSoureSize : public QDialog
{
    Q_OBJECT
public:
    explicit CFGSoureSize(QWidget *parent = nullptr);

    void setWinSize(const QRect &rect);
    void setConSize(const QRect &rect);
    QRect winSize() const { return win; }
    QRect conSize() const { return con; }

signals:
    void setWinSizeChange(QRect rect);
    void setConSizeChange(QRect rect);

private:
    QRect win;
    QRect con;
};
