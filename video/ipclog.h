#pragma once

#include "model/logwhere.h"

#include <QLoggingCategory>

// Debug lines of the IP-camera side of the folder: the ONVIF client, camera verification, the
// camera dialog and player. Off at debug level unless the rules turn them on.
Q_DECLARE_LOGGING_CATEGORY(lcOnvif)
Q_DECLARE_LOGGING_CATEGORY(lcCamera)
