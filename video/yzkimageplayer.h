#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

struct AVFrame;

// The live view of a canvas window: shows the last picture handed to it, or its background
// colour while it has none.
class YZKImagePlayer : public QWidget
{
    Q_OBJECT

public:
    YZKImagePlayer(QWidget *parent, int frameWidth, int frameHeight);

    // A decoded frame with its capture window. Frames are not drawn by this view; the call
    // counts as "no picture" and leaves the background showing.
    void setMapFrame(AVFrame *frame, int capHStart, int capVStart, int capWidth, int capHeight);
    void setImage(const QImage &image);
    void setBackColor(const QColor &color);
    void setInputTypeFlag(bool flag);

    QColor backColor() const { return background; }
    bool inputTypeFlag() const { return typeFlag; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture;
    QColor background;
    bool typeFlag = false;
};
