#pragma once

#include <QPushButton>

class QPainter;

// Title-bar and window-control button: reports the mouse entering it, so that the window under
// it can drop its resize cursor.
//
// It may carry a picture, drawn over its panel as a style sheet's "image" draws it (centred in
// the contents, scaled down to fit, smoothly), and another for its checked state. The scaled
// pictures are kept by the program and shared by every button showing them, so painting them
// puts nothing in Qt's pixmap cache, whose flush timer would otherwise keep waking an idle
// program while it holds them.
class BUTTON : public QPushButton
{
    Q_OBJECT

public:
    explicit BUTTON(QWidget *parent = nullptr);

    // Resource or file paths; an empty checked path keeps `picture` for both states.
    void setPictures(const QString &picture, const QString &checkedPicture = QString());
    // Paints the button as its painting does, on `painter` set up as a painter of the button
    // would be (its origin at the button's corner): a window that draws its parts itself.
    void paintOn(QPainter &painter);

signals:
    void setMouseState();

protected:
    void enterEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString picturePath;
    QString checkedPicturePath;
};
