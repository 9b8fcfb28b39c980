/*
 * Defines the link's log category, with debug messages off by default.
 */
#include "link/logcategory.h"

Q_LOGGING_CATEGORY(lcLink, "wall.link", QtInfoMsg)
