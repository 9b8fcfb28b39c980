/*
 * Defines lcUsers, whose debug messages stay off until logging rules enable them.
 */
#include "users/logcategory.h"

Q_LOGGING_CATEGORY(lcUsers, "wall.users", QtInfoMsg)
