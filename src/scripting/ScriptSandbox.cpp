/*
 * Prepares a Lua state for scripts and loads their files as text. Seal opens the standard
 * libraries, then removes globals and fields and puts its own functions in place of others. The
 * replacements for loading code refuse binary chunks, those that catch errors raise a budget stop
 * again, and the pattern functions estimate their cost before calling the original. LoadFile
 * applies the same binary check to files and hands back a compiled chunk without running it.
 */
#include "scripting/ScriptSandbox.h"

#include "engine/ContentFaults.h"
#include "scripting/LuaHeaders.h"
#include "scripting/ScriptBudget.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace Frame
{

const char* const ScriptSandbox::binaryRefused = "binary chunks cannot be loaded";
const double ScriptSandbox::patternWorkLimit = 1e8;

// The functions below are called from Lua and may raise Lua errors, which unwind with longjmp
// on PUC Lua: they hold no C++ objects that need destructors.
namespace
{
// 16 MiB, or 16777216 bytes; a file of exactly this size is still accepted.
const size_t maxScriptBytes = size_t(16) << 20;

bool IsBinary(const char* text, size_t length)
{
    // Comparing the first byte is enough, since Lua's loader picks bytecode or source by that byte
    // alone. Empty text counts as source.
    return length > 0 && text[0] == LUA_SIGNATURE[0];
}

// After a stop every way of catching errors passes it on.
void RaiseIfStopped(lua_State* state)
{
    // A state without a budget, or one whose budget has not stopped it, carries on. Otherwise
    // lua_error does not return, so callers can rely on the script not being stopped after this
    // call.
    ScriptBudget* budget = ScriptBudget::Of(state);
    if (!budget || !budget->StopReason())
        return;
    lua_pushstring(state, budget->StopReason());
    lua_error(state);
}

// load(chunk [, name]) and loadstring(text [, name]) for text only.
int LoadText(lua_State* state, bool fromReader)
{
    const char* name = luaL_optstring(state, 2, nullptr);
    if (fromReader && lua_type(state, 1) == LUA_TFUNCTION)
    {
        // Gathers the reader's pieces into one string on the stack (slot 3).
        lua_settop(state, 2);
        // Setting the top to 2 fills a missing name with nil, so the gathered text sits in slot 3
        // whether or not a name was given.
        lua_pushliteral(state, "");
        for (;;)
        {
            lua_pushvalue(state, 1);
            lua_call(state, 0, 1);
            // Nil or an empty string ends the input, as in Lua's own load.
            if (lua_isnil(state, -1) || (lua_isstring(state, -1) && lua_objlen(state, -1) == 0))
            {
                lua_pop(state, 1);
                break;
            }
            if (!lua_isstring(state, -1))
                return luaL_error(state, "reader function must return a string");
            // Joins the new piece to the text so far, leaving one string in slot 3 for the next
            // round.
            lua_concat(state, 2);
        }
    }
    else
    {
        luaL_checkstring(state, 1);
        lua_settop(state, 2);
        // The copy puts the text in slot 3, where the reader branch leaves its result as well.
        lua_pushvalue(state, 1);
    }
    size_t length = 0;
    const char* text = lua_tolstring(state, 3, &length);
    if (IsBinary(text, length))
    {
        lua_pushnil(state);
        lua_pushstring(state, ScriptSandbox::binaryRefused);
        return 2;
    }
    if (luaL_loadbuffer(state, text, length, name ? name : (fromReader ? "=(load)" : text)) == 0)
        return 1;
    // The error message is on top; the nil goes beneath it, so the script receives nil, message.
    lua_pushnil(state);
    lua_insert(state, -2);
    return 2;
}

int Load(lua_State* state)
{
    return LoadText(state, true);
}

int LoadString(lua_State* state)
{
    return LoadText(state, false);
}

int Pcall(lua_State* state)
{
    luaL_checkany(state, 1);
    // Everything above the function is an argument: pcall(f, 1, 2) has a top of 3 and passes 2.
    // The call replaces them all with the results or the error message.
    int status = lua_pcall(state, lua_gettop(state) - 1, LUA_MULTRET, 0);
    // Must come before the status is returned, or a script could catch the stop with pcall and
    // keep running.
    RaiseIfStopped(state);
    lua_pushboolean(state, status == 0);
    lua_insert(state, 1);
    return lua_gettop(state);
}

int Xpcall(lua_State* state)
{
    luaL_checkany(state, 2);
    lua_settop(state, 2);
    // Moves the handler below the function, because lua_pcall needs it at a fixed index under what
    // it calls. Arguments beyond these two were dropped by the line above.
    lua_insert(state, 1);
    int status = lua_pcall(state, 0, LUA_MULTRET, 1);
    RaiseIfStopped(state);
    lua_pushboolean(state, status == 0);
    // The status takes the handler's slot, so the stack holds just the values to return.
    lua_replace(state, 1);
    return lua_gettop(state);
}

// Calls the wrapped original (upvalue 1) with every argument and returns all its results.
int CallOriginal(lua_State* state)
{
    int args = lua_gettop(state);
    lua_pushvalue(state, lua_upvalueindex(1));
    // lua_call expects the function below its arguments.
    lua_insert(state, 1);
    lua_call(state, args, LUA_MULTRET);
    return lua_gettop(state);
}

int Resume(lua_State* state)
{
    // The original resume turns an error inside the coroutine into false and a message, which
    // would hide a stop; the check afterwards raises it again.
    int results = CallOriginal(state);
    RaiseIfStopped(state);
    return results;
}

// Items of a pattern that can backtrack: each multiplies the worst-case work by the length.
int BacktrackingItems(const char* pattern, size_t length)
{
    int items = 0;
    for (size_t i = 0; i < length; ++i)
    {
        char c = pattern[i];
        if (c == '%')
        {
            // An escaped character is not counted: "%d+%-%d*" has 2 items, the "+" and the "*". %b
            // also takes its two delimiters, and %f goes on into the set that follows it.
            ++i;
            if (i < length && pattern[i] == 'b')
                i += 2;
            else if (i < length && pattern[i] == 'f' && i + 1 < length && pattern[i + 1] == '[')
                c = '[', ++i;
            if (c != '[')
                continue;
        }
        if (c == '[')
        {
            ++i;
            if (i < length && pattern[i] == '^')
                ++i;
            // A "]" directly after "[" or "[^" is a member of the set and does not close it.
            if (i < length && pattern[i] == ']')
                ++i;
            // Repetition characters inside a set are ordinary members, so "[%]*]+" counts only the
            // final "+".
            while (i < length && pattern[i] != ']')
                i += pattern[i] == '%' ? 2 : 1;
            continue;
        }
        if (c == '*' || c == '+' || c == '-' || c == '?')
            ++items;
    }
    return items;
}

// string.find, match, gmatch and gsub refuse patterns that would backtrack for too long.
int GuardedPattern(lua_State* state)
{
    size_t subjectLength = 0, patternLength = 0;
    luaL_checklstring(state, 1, &subjectLength);
    const char* pattern = luaL_checklstring(state, 2, &patternLength);
    // Only the wrapper for find has the flag in upvalue 2. With a true fourth argument find
    // searches for plain text, so pattern characters cost nothing.
    bool plain = lua_toboolean(state, lua_upvalueindex(2)) && lua_toboolean(state, 4);
    if (!plain)
    {
        // A subject of 999 bytes with one item gives 1000 to the power of 2, or 1e6, and passes;
        // with two items it gives 1e9 and is refused. One is added to the length so that an empty
        // subject does not give a base of 0.
        double work = std::pow(double(subjectLength) + 1.0,
                               double(BacktrackingItems(pattern, patternLength) + 1));
        if (work > ScriptSandbox::patternWorkLimit)
            return luaL_error(state, "pattern too costly for a string of %d bytes",
                              int(subjectLength));
    }
    return CallOriginal(state);
}

// print goes to the fault log: told once, never a flood on the terminal.
int Print(lua_State* state)
{
    int n = lua_gettop(state);
    lua_getglobal(state, "tostring");
    lua_pushliteral(state, "print:");
    for (int i = 1; i <= n; ++i)
    {
        // The stack ends with tostring and then the text so far, at the start of each round;
        // joining three values into one restores that order. print(1, "a") builds "print: 1 a".
        lua_pushvalue(state, -2);
        lua_pushvalue(state, i);
        lua_call(state, 1, 1);
        if (!lua_isstring(state, -1))
            return luaL_error(state, "'tostring' must return a string to 'print'");
        lua_pushliteral(state, " ");
        lua_insert(state, -2);
        lua_concat(state, 3);
    }
    lua_Debug where;
    const char* source = "script";
    // Level 0 is print itself, so level 1 is its caller.
    if (lua_getstack(state, 1, &where) && lua_getinfo(state, "S", &where))
        source = where.short_src;
    ContentFaults::Report(source, lua_tostring(state, -1));
    return 0;
}

void SetGlobal(lua_State* state, const char* name, lua_CFunction function)
{
    lua_pushcfunction(state, function);
    lua_setfield(state, LUA_GLOBALSINDEX, name);
}

void Wrap(lua_State* state, const char* table, const char* name, lua_CFunction wrapper,
          bool hasPlainFlag)
{
    lua_getfield(state, LUA_GLOBALSINDEX, table);
    if (lua_istable(state, -1))
    {
        lua_getfield(state, -1, name);
        if (lua_isfunction(state, -1))
        {
            // The original is already on the stack and becomes upvalue 1, the flag upvalue 2; the
            // wrappers read them by these numbers. A missing table or function is left alone, and
            // the stack ends as it began.
            lua_pushboolean(state, hasPlainFlag);
            lua_pushcclosure(state, wrapper, 2);
            lua_setfield(state, -2, name);
        }
        else
            lua_pop(state, 1);
    }
    lua_pop(state, 1);
}

void Remove(lua_State* state, const char* table, const char* const* names)
{
    lua_getfield(state, LUA_GLOBALSINDEX, table);
    if (lua_istable(state, -1))
        for (; *names; ++names)
        {
            // Storing nil deletes the field; the list has to end with a null pointer.
            lua_pushnil(state);
            lua_setfield(state, -2, *names);
        }
    lua_pop(state, 1);
}
} // namespace

void ScriptSandbox::Seal(lua_State* state)
{
    // Comes first, because opening the libraries later would bring back what is removed or
    // replaced below.
    luaL_openlibs(state);
#ifdef LUAJIT_VERSION
    // Compiled traces never run the count hook, so the budget could not stop them.
    luaJIT_setmode(state, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
#endif
    static const char* const globals[] = {"io",     "debug",    "package",  "require",
                                          "module", "dofile",   "loadfile", "ffi",
                                          "jit",    "newproxy", nullptr};
    for (const char* const* name = globals; *name; ++name)
    {
        lua_pushnil(state);
        lua_setfield(state, LUA_GLOBALSINDEX, *name);
    }
    // The clock and calendar would make runs differ from one another.
    static const char* const osCalls[] = {"execute", "exit",    "getenv",    "remove",
                                          "rename",  "tmpname", "setlocale", "time",
                                          "clock",   "date",    nullptr};
    Remove(state, "os", osCalls);
    static const char* const stringCalls[] = {"dump", nullptr};
    Remove(state, "string", stringCalls);
    SetGlobal(state, "load", Load);
    SetGlobal(state, "loadstring", LoadString);
    SetGlobal(state, "pcall", Pcall);
    SetGlobal(state, "xpcall", Xpcall);
    SetGlobal(state, "print", Print);
    Wrap(state, "coroutine", "resume", Resume, false);
    // The functions are replaced inside the existing string table, which is also where method
    // calls on strings look them up, so s:find(p) is guarded too.
    Wrap(state, "string", "find", GuardedPattern, true);
    Wrap(state, "string", "match", GuardedPattern, false);
    Wrap(state, "string", "gmatch", GuardedPattern, false);
    Wrap(state, "string", "gsub", GuardedPattern, false);
}

bool ScriptSandbox::LoadFile(lua_State* state, const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
    {
        error = "cannot open the script file";
        return false;
    }
    std::ostringstream bytes;
    // An empty file skips the copy, since inserting an empty buffer sets the fail bit on the
    // output stream.
    if (file.peek() != std::ifstream::traits_type::eof())
        bytes << file.rdbuf();
    if (file.bad() || (file.fail() && !file.eof()))
    {
        error = "cannot read the script file";
        return false;
    }
    std::string text = bytes.str();
    if (text.size() > maxScriptBytes)
    {
        error = "the script is larger than 16 MB";
        return false;
    }
    // A first line starting with '#' is skipped as Lua's own file loader does; its line end
    // stays so line numbers hold.
    size_t start = 0;
    if (!text.empty() && text[0] == '#')
        start = std::min(text.find('\n'), text.size());
    if (IsBinary(text.data() + start, text.size() - start))
    {
        error = binaryRefused;
        return false;
    }
    // The leading "@" tells Lua that the name is a file, so its messages begin with the path and
    // line.
    std::string name = "@" + path;
    if (luaL_loadbuffer(state, text.data() + start, text.size() - start, name.c_str()) == 0)
        return true;
    const char* message = lua_tostring(state, -1);
    // Copied before the pop, as the pointer is only good while the message is on the stack.
    error = message ? message : "cannot load";
    lua_pop(state, 1);
    return false;
}

} // namespace Frame
