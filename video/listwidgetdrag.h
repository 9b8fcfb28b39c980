#pragma once

#include <QListWidget>
#include <QPoint>

class QMimeData;

// The input list of the preview board dialog: a move with a button held drags the current item
// as "Prev/Echo" data ("<name>_<input>"; the input is the item's value under role 1).
class ListWidgetDrag : public QListWidget
{
    Q_OBJECT

public:
    explicit ListWidgetDrag(QWidget *parent = nullptr);

    // The drag's data for an item.
    static QMimeData *dragData(const QListWidgetItem *item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;

private:
    QPoint pressPos;
};

