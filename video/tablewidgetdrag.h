#pragma once

#include <QMimeData>
#include <QTableView>

// The camera table of the camera dialog as a drag source: a row travels as its name, a
// back-quote and its stream address with the credentials in it, under the "Prev/Echo" format.
class TableWidgetDrag : public QTableView
{
    Q_OBJECT

public:
    explicit TableWidgetDrag(QWidget *parent = nullptr);

    // The payload of a row; null when the row does not exist.
    QMimeData *rowMimeData(int row) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint pressPos;
};
