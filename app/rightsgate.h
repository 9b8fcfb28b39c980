#pragma once

// Kept for older includes: the gate lives with the shared widgets.
#include "app/common/rightsgate.h"
