#pragma once

#include "model/logwhere.h"

#include <QLoggingCategory>

// The log category of widgets/ ("wall.app"): debug lines are off unless QT_LOGGING_RULES switches them
// on; warnings are always written.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
