/*
 * Compiles a script to find its syntax errors and, when it compiles, lists the calls written in
 * its text with the help of a small Lua tokenizer. Inspect takes the compiler's verdict first and
 * returns early on an error, so the later steps work on text Lua has accepted and report no errors
 * of their own. The text becomes a flat token list that is gone through twice: once to gather the
 * names the script declares itself, then to find calls of the remaining names. The compiled
 * script's state tells whether such a name exists there.
 */
#include "scripting/ScriptInspector.h"

#include "scripting/LuaHeaders.h"
#include "scripting/LuaScript.h"
#include "scripting/Scripting.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

namespace Frame
{

namespace
{

// One lexical piece of the source; comments and white space produce none. For a String, text holds
// the contents without quotes or brackets, so kind has to be checked before text is compared with
// a symbol or keyword.
struct Token
{
    enum Kind
    {
        Name,
        Keyword,
        String,
        Number,
        Symbol
    } kind;
    std::string text;
    // Counted from 1; a string that spans several lines carries the line it starts on.
    int line;
};

bool IsKeyword(const std::string& word)
{
    static const std::set<std::string> keywords = {
        "and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
        "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
        "repeat",   "return", "then", "true", "until",  "while"};
    return keywords.count(word) != 0;
}

// At "[", "[=", "[==" ... followed by "[": the level of the long bracket, or -1.
int LongBracketLevel(const std::string& text, size_t at)
{
    if (at >= text.size() || text[at] != '[')
        return -1;
    // For "[==[" at position 0 the loop stops at i = 3, which gives level 2; "[[" gives 0, and the
    // bracket in t[1] gives -1.
    size_t i = at + 1;
    while (i < text.size() && text[i] == '=')
        ++i;
    return i < text.size() && text[i] == '[' ? int(i - at - 1) : -1;
}

// Skips a long bracket starting at `at`; returns its contents and moves `at` past it.
std::string SkipLong(const std::string& text, size_t& at, int level, int& line)
{
    // The closing bracket needs as many equals signs as the opening one, so "]]" inside a level 1
    // string is plain content.
    const std::string close = "]" + std::string(size_t(level), '=') + "]";
    size_t start = at + size_t(level) + 2;
    size_t end = text.find(close, start);
    // Without a closing bracket the rest of the text counts as contents.
    if (end == std::string::npos)
        end = text.size();
    // Line ends inside the bracket are counted here because the tokenizer's own newline branch
    // does not see these characters.
    for (size_t i = at; i < end && i < text.size(); ++i)
        if (text[i] == '\n')
            ++line;
    at = end == text.size() ? end : end + close.size();
    return text.substr(start, end > start ? end - start : 0);
}

std::vector<Token> Tokens(const std::string& text)
{
    std::vector<Token> tokens;
    int line = 1;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n)
    {
        const char c = text[i];
        if (c == '\n')
        {
            ++line;
            ++i;
        }
        else if (std::isspace(static_cast<unsigned char>(c)))
        {
            ++i;
        }
        else if (c == '-' && i + 1 < n && text[i + 1] == '-')
        {
            i += 2;
            int level = LongBracketLevel(text, i);
            // A long comment is skipped whole and its contents dropped; a short one stops before
            // its newline, which the first branch then counts.
            if (level >= 0)
                SkipLong(text, i, level, line);
            else
                while (i < n && text[i] != '\n')
                    ++i;
        }
        else if (c == '"' || c == '\'')
        {
            const int at = line;
            std::string value;
            for (++i; i < n && text[i] != c && text[i] != '\n'; ++i)
            {
                // The character after a backslash is taken as it stands, so an escaped quote does
                // not end the string. Escapes are not decoded: \n adds the letter n.
                if (text[i] == '\\' && i + 1 < n)
                {
                    ++i;
                    if (text[i] == '\n')
                        ++line;
                }
                value.push_back(text[i]);
            }
            ++i;
            tokens.push_back({Token::String, value, at});
        }
        else if (LongBracketLevel(text, i) >= 0)
        {
            const int at = line;
            std::string value = SkipLong(text, i, LongBracketLevel(text, i), line);
            tokens.push_back({Token::String, value, at});
        }
        else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_')
        {
            size_t start = i;
            while (i < n && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
                ++i;
            std::string word = text.substr(start, i - start);
            tokens.push_back({IsKeyword(word) ? Token::Keyword : Token::Name, word, line});
        }
        else if (std::isdigit(static_cast<unsigned char>(c)) ||
                 (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(text[i + 1]))))
        {
            size_t start = i;
            // Letters cover hexadecimal digits and exponents, and a sign belongs to the number
            // only right after an exponent letter: 1e-5 is one token, 1-5 is three. The first
            // character is a digit or a dot, so i - 1 stays inside the number.
            while (i < n &&
                   (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '.' ||
                    ((text[i] == '+' || text[i] == '-') && std::strchr("eEpP", text[i - 1]))))
                ++i;
            tokens.push_back({Token::Number, text.substr(start, i - start), line});
        }
        else
        {
            // The first match wins, so "..." has to stand before "..".
            static const char* const longSymbols[] = {"...", "==", "~=", "<=", ">=", "..", "::"};
            std::string symbol(1, c);
            for (const char* candidate : longSymbols)
                if (text.compare(i, std::strlen(candidate), candidate) == 0)
                {
                    symbol = candidate;
                    break;
                }
            i += symbol.size();
            tokens.push_back({Token::Symbol, symbol, line});
        }
    }
    return tokens;
}

bool Is(const std::vector<Token>& tokens, size_t i, const char* text)
{
    // An index past the end gives false, which lets callers look ahead without checking. A string
    // literal does not match even when its contents are "(" or "end".
    return i < tokens.size() && tokens[i].kind != Token::String && tokens[i].text == text;
}

// Every name the file itself declares or assigns: locals, functions, parameters, loop variables
// and globals it writes. Calls to these are the script's own business.
std::set<std::string> OwnNames(const std::vector<Token>& tokens)
{
    // One set serves the whole file, without regard to scope or order: a name declared inside one
    // function counts as the script's own everywhere.
    std::set<std::string> names;
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        const Token& token = tokens[i];
        if (token.kind == Token::Keyword &&
            (token.text == "local" || token.text == "for" || token.text == "function"))
        {
            size_t j = i + 1;
            // In "local function f" the name stands after both keywords. The outer loop reaches
            // "function" itself next and picks up the parameters there.
            if (Is(tokens, j, "function"))
                ++j;
            // Follows a comma list, so "for k, v in" adds both k and v; for "function t.m" it
            // stops after t.
            while (j < tokens.size() && tokens[j].kind == Token::Name)
            {
                names.insert(tokens[j].text);
                if (!Is(tokens, j + 1, ","))
                    break;
                j += 2;
            }
        }
        if (Is(tokens, i, "function"))
        {
            // Parameters: the names inside the parentheses that follow.
            size_t j = i + 1;
            while (j < tokens.size() && !Is(tokens, j, "("))
                ++j;
            for (++j; j < tokens.size() && !Is(tokens, j, ")"); ++j)
                if (tokens[j].kind == Token::Name)
                    names.insert(tokens[j].text);
        }
        // A field write such as t.x = 1 creates no global, so a name after a dot or colon is left
        // out.
        if (token.kind == Token::Name && Is(tokens, i + 1, "=") &&
            !(i > 0 && (Is(tokens, i - 1, ".") || Is(tokens, i - 1, ":"))))
            names.insert(token.text);
    }
    return names;
}

// Counts the arguments of the call whose "(" is at `open`, collecting literal strings.
void ReadArguments(const std::vector<Token>& tokens, size_t open, ScriptInspector::Call& call)
{
    // Depth is 1 directly inside the call's own parentheses, so commas in nested calls or tables
    // separate nothing here. For f("a", x + 1) the comma records "a", the closing parenthesis
    // records "" for the expression, and the count is 2.
    int depth = 0;
    bool empty = true;
    size_t argumentStart = open + 1;
    for (size_t j = open; j < tokens.size(); ++j)
    {
        // A string literal reads as empty here, so brackets or commas in its contents do not
        // disturb the depth.
        const std::string& t = tokens[j].kind == Token::String ? std::string() : tokens[j].text;
        if (t == "(" || t == "{" || t == "[")
            ++depth;
        else if (t == ")" || t == "}" || t == "]")
            --depth;
        if (depth == 0 || (depth == 1 && t == ","))
        {
            // One argument ends: record it when it is a single literal string.
            if (j > argumentStart || t == ",")
            {
                empty = false;
                bool literal =
                    j == argumentStart + 1 && tokens[argumentStart].kind == Token::String;
                call.strings.push_back(literal ? tokens[argumentStart].text : std::string());
            }
            argumentStart = j + 1;
        }
        if (depth == 0)
            break;
    }
    // In f() the closing parenthesis sits right at argumentStart, so nothing was recorded and the
    // count is 0.
    call.arguments = empty ? 0 : int(call.strings.size());
}

bool GlobalExists(lua_State* state, const std::string& name)
{
    lua_getfield(state, LUA_GLOBALSINDEX, name.c_str());
    bool exists = !lua_isnil(state, -1);
    lua_pop(state, 1);
    return exists;
}

bool FieldExists(lua_State* state, const std::string& table, const std::string& field)
{
    lua_getfield(state, LUA_GLOBALSINDEX, table.c_str());
    bool exists = false;
    // Indexing a nil global would raise a Lua error, and no protected call surrounds this lookup.
    if (lua_istable(state, -1))
    {
        lua_getfield(state, -1, field.c_str());
        exists = !lua_isnil(state, -1);
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    return exists;
}

} // namespace

ScriptInspector::Report ScriptInspector::Inspect(const std::string& path)
{
    Report report;
    // The state as the game builds it; with no scripting system a load error is not reported
    // on the game's error log, only returned here.
    Scripting* running = gScripting;
    gScripting = nullptr;
    LuaScript script(path);
    gScripting = running;
    if (!script.loadError.empty())
    {
        report.syntaxError = script.loadError;
        // Lua's messages read "path:LINE: message".
        const std::string& message = script.loadError;
        if (message.compare(0, path.size() + 1, path + ":") == 0)
        {
            char* end = nullptr;
            report.syntaxLine = int(std::strtol(message.c_str() + path.size() + 1, &end, 10));
            if (end && end[0] == ':' && end[1] == ' ')
                report.syntaxError = end + 2;
        }
        return report;
    }

    std::ifstream file(path, std::ios::in | std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::vector<Token> tokens = Tokens(text.str());
    const std::set<std::string> own = OwnNames(tokens);
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        const Token& token = tokens[i];
        // Calls through a name the script owns are passed over too, such as t.run() on a local t.
        if (token.kind != Token::Name || own.count(token.text))
            continue;
        // A name after a dot or colon belongs to the name before it, and one after "function" is
        // being defined, not called.
        if (i > 0 &&
            (Is(tokens, i - 1, ".") || Is(tokens, i - 1, ":") || Is(tokens, i - 1, "function")))
            continue;
        Call call;
        call.line = token.line;
        call.name = token.text;
        size_t open = i + 1;
        // math.sqrt(x) is recorded once, at "math", with its parenthesis expected three tokens on.
        // Only one level is joined: in a.b.c() the token at open is a dot, so nothing is recorded.
        if ((Is(tokens, i + 1, ".") || Is(tokens, i + 1, ":")) && i + 2 < tokens.size() &&
            tokens[i + 2].kind == Token::Name)
        {
            call.isField = true;
            call.name = token.text + tokens[i + 1].text + tokens[i + 2].text;
            open = i + 3;
            call.known = FieldExists(script.state, token.text, tokens[i + 2].text);
        }
        else
        {
            call.known = GlobalExists(script.state, token.text);
        }
        // Lua also allows a call with a lone string or table and no parentheses. That is one
        // argument, and strings stays empty for it; a name followed by none of these is not a call
        // and is dropped.
        if (Is(tokens, open, "("))
            ReadArguments(tokens, open, call);
        else if (open < tokens.size() &&
                 (tokens[open].kind == Token::String || Is(tokens, open, "{")))
            call.arguments = 1;
        else
            continue;
        report.calls.push_back(call);
    }
    return report;
}

} // namespace Frame
