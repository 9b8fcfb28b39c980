#pragma once

#include <functional>

// The restart of the program: the main window's close routine runs (it saves and stops the link
// threads), then the event loop ends with the code that makes main start a fresh copy.
namespace AppRestart {

constexpr int kExitCode = 771;

using Exit = std::function<void(int code)>;

// `exit` is QCoreApplication::exit unless a test puts its own.
void restart(const std::function<void()> &closeRoutine, const Exit &exit = Exit());

} // namespace AppRestart
