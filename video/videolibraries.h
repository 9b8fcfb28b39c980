#pragma once

// FFmpeg's stream layer (libavformat) is loaded when the program first needs it, not at start:
// with its codecs and protocols it brings some hundred shared libraries that the login does not
// need, and loading them costs about as much as starting a bare Qt window.
namespace VideoLibraries {

// Loads libavformat once and initialises its network layer; later calls only report the first
// result. False (with a log line) when the library cannot be loaded.
bool initNetwork();

} // namespace VideoLibraries
