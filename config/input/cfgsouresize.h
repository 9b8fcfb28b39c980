#pragma once

#include <QDialog>
#include <QRect>

class QSpinBox;

// The crop of one input: its window and content rectangles as left, top, right and bottom.
// Every edit is emitted with the whole edited rectangle.
class CFGSoureSize : public QDialog
{
    Q_OBJECT
public:
    explicit CFGSoureSize(QWidget *parent = nullptr);

    void setWinSize(QRect rect);
    void setConSize(QRect rect);

signals:
    void setWinSizeChange(QRect rect);
    void setConSizeChange(QRect rect);

private:
    struct Edges
    {
        QSpinBox *left;
        QSpinBox *top;
        QSpinBox *right;
        QSpinBox *bottom;
    };
    Edges makeEdges(const QString &prefix);
    static void show(const Edges &e, const QRect &rect);
    static QRect rectOf(const Edges &e);

    bool m_filling = false;
    Edges m_win;
    Edges m_con;
};
