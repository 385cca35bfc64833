#pragma once

#include <string>
#include <vector>

namespace Frame
{

// Looks at a script file without running it, for the content checker: compiles it in a state
// built exactly as the game builds a script's state, and finds every call of a global function
// from its tokens.
class ScriptInspector
{
public:
    struct Call
    {
        int line = 0;
        std::string name;
        // Number of arguments written at the call site.
        int arguments = 0;
        // Literal string arguments by position ("" where the argument is not a literal string).
        std::vector<std::string> strings;
        // Whether the game's script state holds a global of this name (engine functions and
        // the libraries scripts keep).
        bool known = false;
        // For a call through a library table ("math.sqrt"), whether the table holds the field.
        bool isField = false;
    };

    struct Report
    {
        // Empty when the file compiled; otherwise the compiler's message and its line.
        std::string syntaxError;
        int syntaxLine = 0;
        std::vector<Call> calls;
    };

    // The path is relative to the working directory, like the game's script paths.
    static Report Inspect(const std::string& path);
};

} // namespace Frame
