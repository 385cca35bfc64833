#pragma once

#include <string>

namespace Frame
{

// Finds the content folder from the executable's own location.
class ContentPath
{
public:
    // Candidates: <exe dir>/content (build tree), <exe dir>/../share/games/duskfold (installed
    // under any prefix), then the system's installed data folder. Empty when none exists.
    static std::string Find(const std::string& executableDirectory);
    static const char* const installedFolder;

    static std::string ExecutableDirectory(const std::string& fallbackArgv0);
};

} // namespace Frame
