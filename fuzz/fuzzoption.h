#pragma once

// An option of a fuzz target's command line in libFuzzer's form, -name=value.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The value of -name=value on the command line; a target that cannot run without it ends with
// its usage.
inline std::string requiredFuzzOption(int argc, char **argv, const char *name)
{
    const std::string prefix = std::string("-") + name + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0 && argv[i][prefix.size()] != '\0')
            return argv[i] + prefix.size();
    std::fprintf(stderr, "usage: %s %s<value> [FOLDER...]\n", argc > 0 ? argv[0] : "fuzz", prefix.c_str());
    std::exit(2);
}
