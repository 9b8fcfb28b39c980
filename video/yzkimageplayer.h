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

    // A decoded frame; the view shows its capture window. A frame it cannot show leaves the
    // background showing.
    void setMapFrame(AVFrame *frame, int capHStart, int capVStart, int capWidth, int capHeight);
    void setImage(const QImage &image);
    void setBackColor(const QColor &color);
    void setInputTypeFlag(bool flag);

    QColor backColor() const { return background; }
    const QImage &image() const { return picture; }
    bool inputTypeFlag() const { return typeFlag; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture;
    QColor background;
    bool typeFlag = false;
};
