#pragma once

// FFmpeg's libraries (about 130 shared objects with their dependencies) are opened on the first
// call of any FFmpeg function, not when the program starts: the program carries its own
// definitions of the functions it uses, which open the libraries once and call through. A start
// that never shows a live view or plays a stream does not pay for them.
//
// When the libraries cannot be opened, a warning names the reason once, allocations return null
// and other calls return AVERROR(ENOSYS), so every view reports a stream that does not open.
namespace FFmpegLoad {

// Opens the libraries (once per process; later calls only report the result).
bool available();

// True once the libraries have been opened in this process, without opening them.
bool loaded();

} // namespace FFmpegLoad
