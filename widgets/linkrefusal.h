#pragma once

// The program's box for an operator's action that only the processor can carry out, refused
// while the chosen link is down: "Primit" and what the status bar shows of the link ("The
// processor does not answer" while it is silent, else "Communication disconnection"), OK only,
// run modally.
namespace LinkRefusal {
void show();
// Whether an action for the processor may go on now (the chosen link is not down). Asked when
// the action is done, before anything changes; false once the operator was told and `where`
// logged.
bool allows(const char *where);
}
