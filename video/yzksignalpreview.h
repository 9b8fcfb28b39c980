#pragma once

#include <QWidget>

#include <functional>

struct AVFrame;
class QDrag;
class QMimeData;
class YZKImagePlayer;

namespace Ui {
class YZKSignalPreview;
}

// The preview tile of one input: a grey frame with a live player and the input's name, and the
// source of an "Input/channel" drag that puts the input onto the canvas.
class YZKSignalPreview : public QWidget
{
    Q_OBJECT

public:
    explicit YZKSignalPreview(QWidget *parent = nullptr);
    ~YZKSignalPreview() override;

    void setNoFrame();
    bool hasFrame() const;
    void setName(const QString &name);
    QString name() const;
    void setChannel(int channel);
    int channel() const { return input; }
    // The wall whose input the tile shows; -1 for none.
    void setWall(int wall) { inputWall = wall; }
    int wall() const { return inputWall; }
    YZKImagePlayer *player() const;

    // The drag's data: text "<input>_-1_", "Input/channel" holding "Channel" and, for a tile of
    // a wall, "Input/wall" holding the wall's number.
    QMimeData *createDragData() const;

    // Runs the prepared drag; QDrag::exec with Qt::MoveAction by default. Tests put a runner
    // here that needs no window system's drag.
    using DragRunner = std::function<Qt::DropAction(QDrag *)>;
    void setDragRunner(DragRunner runner) { dragRunner = std::move(runner); }

public slots:
    void setSignalFrame(AVFrame *frame, int capHStart, int capVStart, int capWidth, int capHeight);
    void startSignalDrag();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;

private:
    Ui::YZKSignalPreview *ui;
    int input = 0;
    int inputWall = -1;
    DragRunner dragRunner;
    QDrag *drag = nullptr;
    bool dragScheduled = false;
};
