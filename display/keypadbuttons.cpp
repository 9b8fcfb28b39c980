/*
 * Clears both flags, since an auto-default button becomes the default when it gets focus.
 */
#include "display/keypadbuttons.h"

#include <QPushButton>

namespace KeypadButtons {

void noDefault(QWidget *dialog)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

} // namespace KeypadButtons
