/*
 * Defines the one shared send flag, which starts out set.
 */
#include "link/linkstate.h"

bool sendEnabled = true;
