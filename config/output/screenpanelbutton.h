#pragma once

#include <QElapsedTimer>
#include <QPushButton>

class QDragEnterEvent;
class QDropEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;

// One screen tile of the output panel editor: checkable, labelled with the output that feeds
// its screen. A press held for 100 ms and moved starts a "Screen/Panel" drag; a tile dropped on
// another of the same panel swaps the outputs of the two screens of the panel's wall.
class ScreenPanelButton : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int kDragDelayMs = 100;
    static constexpr int kLabelPixels = 20;    // the label's size in a roomy cell
    static constexpr int kMinLabelPixels = 8;  // the least it shrinks to

    explicit ScreenPanelButton(QWidget *parent = nullptr);

    // The wall whose screen records the tile labels and swaps (the panel's own wall).
    void setWall(int wall) { m_wall = wall; }
    int wall() const { return m_wall; }

    // What a tile stands for: a screen of its wall, or a monitor or matrix output (the tiles of
    // the monitor and matrix tabs), whose own record gives the label and takes the swap.
    enum class Records { Screens, Monitors, MatrixOutputs };
    void setRecords(Records records) { m_records = records; }
    Records records() const { return m_records; }

    // screenIndex counts from 1, row by row. The label is read from the screen record; `order`
    // is kept when the record does not exist.
    void setScreenIndex(int screenIndex, int order);
    void setPanelOrder(int order);
    int screenIndex() const { return m_screenIndex; }
    int panelOrder() const { return m_panelOrder; }

    void setDragEnabled(bool on) { m_dragEnabled = on; }
    bool dragEnabled() const { return m_dragEnabled; }

    // "ScreenIndex_<screen index>_<panel order>": the text of the tile's drag.
    QString dragText() const;

    // A drop of `source` with its drag text: the two screens change outputs and this tile
    // shows the source's number. false (nothing changed) unless the source is another tile of
    // the same panel and both screens exist.
    bool takeDrop(const ScreenPanelButton *source, const QString &text);

signals:
    void panelPressEvent();
    void sigSetDragPanelInfo(int screenIndex, int scePanelOrder);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitLabel();
    void swapRecords(int a, int b);
    int recordCount() const;

    Records m_records = Records::Screens;
    int m_wall = 0;
    int m_screenIndex = 0;
    int m_panelOrder = 0;
    bool m_dragEnabled = true;
    bool m_labelCut = false; // the number does not fit its cell: drawn without it
    bool m_pressed = false;
    QElapsedTimer m_pressTime; // monotonic: a press that spans the hour still counts
};
