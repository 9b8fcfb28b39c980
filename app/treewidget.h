#pragma once

#include <QTreeWidget>

#include <functional>

class QDrag;

// The input trees of the left dock (SpliceInput and MatrixInput). Moving the mouse with the left
// button held, past the platform's drag distance, starts a drag of the input under the press; the
// drag carries the text of InputDrag with the format "Input/channel".
class TreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TreeWidget(QWidget *parent = nullptr);

    // The group members of the current wall's DP/HDMI1.4 input `index` (see InputDrag::dpIndexGroup).
    static QString buildDPIndexGroup(int groupSize, int index);

    bool isDragging() const { return currentDrag != nullptr; }

    // Runs the prepared drag and returns its result; QDrag::exec with Qt::MoveAction by default.
    // Tests put a runner here that needs no mouse.
    using DragRunner = std::function<Qt::DropAction(QDrag *)>;
    void setDragRunner(DragRunner runner);
    // The pause between a mouse move and the start of the drag (50 ms).
    void setDragRequestDelay(int ms);

public slots:
    // Drags the current input.
    void startSignalTreeDrag();
    QString strFormatJoin(QStringList list, QString separator);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;

private:
    // The drag a move asked for: of the item under the press, if the button is still held.
    void startPressedDrag();
    void dragItem(QTreeWidgetItem *item);

    QDrag *currentDrag = nullptr;
    QPersistentModelIndex pressedIndex; // the item under the left press, while the button is held
    QPoint pressPos;
    bool dragRequested = false;
    DragRunner dragRunner;
    int dragRequestDelay = 50;
};
