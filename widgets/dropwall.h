#pragma once

class QMimeData;

// The wall of the input an input drag carries. A preview tile names its wall; the input trees
// name none, and their drags are taken as the current wall's.
namespace DropWall {

// The wall the drag names, or -1.
int wallOf(const QMimeData *data);

// Whether a drop of `data` may put its input on wall `wall`. A drag of another wall's input is
// refused and told in the program's box: its number means another input here.
bool allows(const QMimeData *data, int wall);

} // namespace DropWall
