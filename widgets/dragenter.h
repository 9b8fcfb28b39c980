#pragma once

#include <initializer_list>

class QDragEnterEvent;
class QObject;

namespace DragFormat {

// Takes a drag that carries any of `formats` (DragFormat names): as a move when it started on
// `target` itself, with its proposed action otherwise. Any other drag is ignored.
void acceptEnter(QDragEnterEvent *event, const QObject *target, std::initializer_list<const char *> formats);

} // namespace DragFormat
