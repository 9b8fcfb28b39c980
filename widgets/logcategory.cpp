/*
 * Defines the category object that every lcApp log line goes through.
 */
#include "widgets/logcategory.h"

Q_LOGGING_CATEGORY(lcApp, "wall.app", QtInfoMsg)
