/*
 * Defines the lcApp category, whose debug messages stay off unless logging rules enable them.
 */
#include "app/common/logcategory.h"

Q_LOGGING_CATEGORY(lcApp, "wall.app", QtInfoMsg)
