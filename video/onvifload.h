#pragma once

#include "video/onvif/onvifclient.h"

#include <memory>

// The ONVIF library, opened on the first request from any thread, once per process.
namespace OnvifLoad {

// A new client, or null (logged once) when the library cannot be opened.
std::unique_ptr<OnvifClient> newClient(int timeoutSeconds);

} // namespace OnvifLoad
