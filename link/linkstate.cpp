#include "link/linkstate.h"

int confirmedLinkState = LinkDisconnected;
bool sendEnabled = true;
