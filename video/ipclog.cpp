/*
 * Defines two logging categories that drop debug messages by default.
 */
#include "video/ipclog.h"

Q_LOGGING_CATEGORY(lcOnvif, "video.onvif", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCamera, "video.camera", QtInfoMsg)
