#pragma once

#include <string>

namespace Frame
{

// Finds the content folder from the executable's own location.
class ContentPath
{
public:
    // Candidates: <exe dir>/content (build tree), <exe dir>/../share/duskfold/content (installed).
    static std::string Find(const std::string& executablePath);
    static std::string ExecutableDirectory(const std::string& fallbackArgv0);
};

} // namespace Frame
