/*
 * Gives the spin box a flat line edit, which setLineEdit() makes its own.
 */
#include "widgets/yzkspinbox.h"

#include <QLineEdit>

YZKSpinBox::YZKSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    auto *edit = new QLineEdit(this);
    edit->setStyleSheet(QStringLiteral("border:none;padding:0px;margin:0px;"));
    setLineEdit(edit);
}
