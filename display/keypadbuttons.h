#pragma once

class QWidget;

namespace KeypadButtons {

// No push button below `dialog` is a default button, so Return in a value box commits that
// value and presses nothing. Called after the form is set up.
void noDefault(QWidget *dialog);

} // namespace KeypadButtons
