#pragma once

#include "model/inputinfo.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

// The text overlay of one input. Every change is emitted with the dialog's complete overlay
// settings and the kind of change: 0 text, 1 location, 2 background colour, 3 transparency,
// 4 font size, 5 font colour, 6 overlay off.
class CFGConfigOSD : public QDialog
{
    Q_OBJECT
public:
    explicit CFGConfigOSD(QWidget *parent = nullptr);

    void setInputOsdInit(const InputInfo &info);
    InputOsdInfo osdInfo() const;

signals:
    void setInputOSDInfo(InputOsdInfo osd, int kind);

private:
    void emitChange(int kind);
    void emitAll();
    void setFontColor(const QColor &color);

    InputInfo m_input;
    bool m_filling = false;
    QLineEdit *m_text;
    QSpinBox *m_x;
    QSpinBox *m_y;
    QComboBox *m_backColor;
    QSpinBox *m_transparency;
    QComboBox *m_fontSize;
    QSlider *m_red;
    QSlider *m_green;
    QSlider *m_blue;
    QPushButton *m_fontColor;
    QPushButton *m_open;
    QPushButton *m_sendText;
    QPushButton *m_close;
};
