#pragma once

#include <QSpinBox>

// A spin box whose edit field draws no border, padding or margin of its own: the frame and
// arrows come from the skin's spin-box rules alone.
class YZKSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit YZKSpinBox(QWidget *parent = nullptr);
};
