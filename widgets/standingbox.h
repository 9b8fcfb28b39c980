#pragma once

class QObject;
class QWidget;

// A box that stands over the program's windows while something runs: a modal one, or one marked
// here (the wall read's wait box), which blocks nothing: the presses under it act. Notices wait
// until such a box has gone, and a drag it comes up during is ended with a word.
namespace StandingBox {

// Marks `box` as standing while it is shown.
void mark(QWidget *box);
bool isMarked(const QObject *object);
// A marked box shown now; null when none is.
QWidget *shown();

} // namespace StandingBox
