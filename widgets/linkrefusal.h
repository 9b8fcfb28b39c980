#pragma once

// The program's box for an operator's action that only the processor can carry out, refused
// while the chosen link is down: "Primit", "Communication disconnection", OK only, run modally.
namespace LinkRefusal {
void show();
}
