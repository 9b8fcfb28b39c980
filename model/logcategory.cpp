/*
 * Defines the model's log category, with debug messages off by default.
 */
#include "model/logcategory.h"

Q_LOGGING_CATEGORY(lcModel, "wall.model", QtInfoMsg)
