/*
 * Prints the version, the factory code or 0 for a single-argument command line.
 */
#include "commandline.h"

#include "core/kitorigin.h"
#include "core/version.h"

#include <cstring>

bool answerCommandLineQuery(int argc, const char *const *argv, std::FILE *out)
{
    if (argc != 2)
        return false;
    const char *option = argv[1];
    if (std::strcmp(option, "-v") == 0)
        std::fprintf(out, "version: %s (%s, %s)\n", kProgramVersion, __DATE__, __TIME__);
    else if (std::strcmp(option, "-f") == 0)
        std::fprintf(out, "%d\n", kFactoryCode);
    else if (std::strcmp(option, "-V") == 0)
        std::fprintf(out, "%d\n", 0);
    // An unknown option prints nothing but still returns true, so the caller ends.
    std::fflush(out);
    return true;
}
