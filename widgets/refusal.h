#pragma once

#include <QString>

// The one way a press that cannot act now is told: never only logged. `where` and why go to the
// log, and the operator reads why in the program's box ("Primit", OK only, run modally).
namespace Refusal {

void tell(const char *where, const QString &why);

// Splice wall `wall`, shown as `name` where the press came from, is among the walls the program
// holds now. A new wall count rebuilds the walls, and a dialog may still be open for a wall past
// that count: a press there is refused with the count the processor reports, and told.
bool wallPresent(int wall, const QString &name, const char *where);

// The input chosen (its index) is not among splice wall `wall`'s inputs now: told, nothing sent.
void inputAbsent(int input, int wall, const char *where);

} // namespace Refusal
