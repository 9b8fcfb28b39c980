// Every target reads the tests' leak suppressions (what system libraries keep), however it is
// started; LSAN_OPTIONS in the environment still takes precedence.
extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0:suppressions=" WALL_LSAN_SUPPRESSIONS;
}
