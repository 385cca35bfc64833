#pragma once

#include <string>

struct lua_State;

namespace Frame
{

// Seals a script state: scripts arrive with mods, so they get the language with its maths,
// strings and tables but nothing that reaches the machine (files, processes, environment,
// native modules, FFI, the clock), no precompiled chunks (Lua does not verify bytecode), and
// no string patterns whose backtracking would hang the game inside C, out of the budget's reach.
class ScriptSandbox
{
public:
    // Opens the safe libraries and replaces the unsafe entry points. Call on a fresh state.
    static void Seal(lua_State* state);
    // Loads a script file as text and leaves its chunk on the stack; false (nothing pushed)
    // with the reason in `error` when the file is missing, unreadable, binary or does not parse.
    static bool LoadFile(lua_State* state, const std::string& path, std::string& error);

    static const char* const binaryRefused;
    // Matching cost (subject length to the power of backtracking items plus one) allowed.
    static const double patternWorkLimit;
};

} // namespace Frame
