/*
 * Loads FFmpeg's format library at run time and starts its network layer, once per process. The
 * first result is kept, so a failure is not retried.
 */
#include "video/videolibraries.h"

#include <QtDebug>

#include <dlfcn.h>

extern "C" {
#include <libavformat/avformat.h>
}

namespace VideoLibraries {

namespace {

bool load()
{
    // The library this program was built against, by its versioned name.
    const char *name = "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR);
    // Global scope offers the library's symbols to libraries loaded later. The handle is kept
    // open, so they stay available.
    void *lib = dlopen(name, RTLD_NOW | RTLD_GLOBAL);
    if (!lib) {
        qWarning() << "VideoLibraries::initNetwork ->" << "cannot load" << name << ":" << dlerror();
        return false;
    }
#if LIBAVFORMAT_VERSION_MAJOR < 58
    // Before major version 58, formats had to be registered explicitly. The decltype only borrows
    // the type and needs no linked symbol.
    if (auto registerAll = reinterpret_cast<decltype(&av_register_all)>(dlsym(lib, "av_register_all")))
        registerAll();
#endif
    auto networkInit = reinterpret_cast<decltype(&avformat_network_init)>(
        dlsym(lib, "avformat_network_init"));
    if (!networkInit) {
        qWarning() << "VideoLibraries::initNetwork ->" << name << "has no avformat_network_init";
        return false;
    }
    networkInit();
    return true;
}

} // namespace

bool initNetwork()
{
    static const bool loaded = load();
    return loaded;
}

} // namespace VideoLibraries
