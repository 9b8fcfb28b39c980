/*
 * Defines the lcWall category; its debug messages are off by default.
 */
#include "wall/logcategory.h"

Q_LOGGING_CATEGORY(lcWall, "wall.wall", QtInfoMsg)
