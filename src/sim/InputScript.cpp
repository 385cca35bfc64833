/*
 * Replays scripted input on the headless platform. Load reads a file and hands its text to Parse,
 * which turns each line into a Command and refuses the script at the first bad one. The caller
 * then calls Apply with the pass number before running that pass. Validate and Apply must agree on
 * the verbs: Apply indexes arguments and ignores the parse results because Validate has already
 * accepted the command.
 */
#include "sim/InputScript.h"

#include "platform/KeyCodes.h"
#include "platform/PadState.h"
#include "platform/headless/HeadlessPlatform.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Frame
{

namespace
{
// The whole word must be used up, so "12x" fails; an empty word would leave end on the terminator
// and is refused separately.
bool ParseNumber(const std::string& word, double& value)
{
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return !word.empty() && end && *end == '\0';
}

// Key names win over hex codes. A word that is no name is read in base 16, so "1F" would give 31,
// and anything past 255 gives -1.
int ParseKey(const std::string& word)
{
    int code = KeyCodeFromName(word.c_str());
    if (code >= 0)
        return code;
    char* end = nullptr;
    long value = std::strtol(word.c_str(), &end, 16);
    if (word.empty() || !end || *end != '\0' || value < 0 || value > 255)
        return -1;
    return int(value);
}

// Matches exact upper-case names; -1 means no such button, which Validate tests for before Apply
// casts the mask to 16 bits.
int ParsePadButton(const std::string& word)
{
    struct Named
    {
        const char* name;
        int mask;
    };
    static const Named kButtons[] = {
        {"A", PAD_A},         {"B", PAD_B},           {"X", PAD_X},
        {"Y", PAD_Y},         {"START", PAD_START},   {"BACK", PAD_BACK},
        {"LB", PAD_LEFT_SHOULDER}, {"RB", PAD_RIGHT_SHOULDER}, {"UP", PAD_DPAD_UP},
        {"DOWN", PAD_DPAD_DOWN}, {"LEFT", PAD_DPAD_LEFT}, {"RIGHT", PAD_DPAD_RIGHT},
    };
    for (const Named& b : kButtons)
        if (word == b.name)
            return b.mask;
    return -1;
}

// Leaves down untouched when the word is neither, and returns false.
bool UpDown(const std::string& word, bool& down)
{
    if (word == "down")
        down = true;
    else if (word == "up")
        down = false;
    else
        return false;
    return true;
}

// Every path that returns false also fills why, which Parse relies on because it looks at why and
// not at the result. A new verb needs a branch both here and in Apply; with one here alone it
// would parse and then do nothing.
bool Validate(const InputScript::Command& c, std::string& why)
{
    const auto& a = c.args;
    bool down = false;
    double n = 0.0;
    auto count = [&](size_t wanted) {
        if (a.size() == wanted)
            return true;
        why = "'" + c.verb + "' takes " + std::to_string(wanted) + " argument(s)";
        return false;
    };
    if (c.verb == "key")
    {
        if (!count(2))
            return false;
        // The comma operator stores the message first and then makes the returned value false.
        if (ParseKey(a[0]) < 0)
            return why = "unknown key '" + a[0] + "'", false;
        if (!UpDown(a[1], down))
            return why = "expected down or up", false;
        return true;
    }
    if (c.verb == "mouse" || c.verb == "stick" || c.verb == "trigger")
    {
        if (!count(2))
            return false;
        // Only the form is checked here; Apply limits stick and trigger values to their device
        // range.
        if (!ParseNumber(a[0], n) || !ParseNumber(a[1], n))
            return why = "expected two numbers", false;
        return true;
    }
    if (c.verb == "button")
    {
        if (!count(2))
            return false;
        if (a[0] != "0" && a[0] != "1")
            return why = "mouse button must be 0 or 1", false;
        if (!UpDown(a[1], down))
            return why = "expected down or up", false;
        return true;
    }
    if (c.verb == "pad")
    {
        if (a.size() == 1 && (a[0] == "connect" || a[0] == "disconnect"))
            return true;
        if (a.size() == 2 && ParsePadButton(a[0]) >= 0 && UpDown(a[1], down))
            return true;
        return why = "expected 'pad connect|disconnect' or 'pad BUTTON down|up'", false;
    }
    if (c.verb == "focus")
    {
        if (!count(1))
            return false;
        if (a[0] != "lost" && a[0] != "gained")
            return why = "expected lost or gained", false;
        return true;
    }
    if (c.verb == "close" || c.verb == "altf4")
        return count(0);
    why = "unknown verb '" + c.verb + "'";
    return false;
}

// Limits come before the narrowing cast, whose type could not hold a larger value: 40000 becomes
// 32767. A fraction is cut, so 12.7 becomes 12.
int16_t ClampStick(double v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }
uint8_t ClampTrigger(double v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); }
} // namespace

bool InputScript::Load(const std::string& path, std::string& error)
{
    std::ifstream file(path);
    if (!file.is_open())
    {
        error = "cannot read input script '" + path + "'";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error);
}

// Appends to commands without clearing them, and lines before a bad one stay in the list. "30 key
// 1F down # fire" becomes pass 30, verb key and the arguments 1F and down.
bool InputScript::Parse(const std::string& text, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line))
    {
        // Blank and comment lines count too, so the number in an error matches the file.
        ++lineNumber;
        size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string passWord;
        if (!(words >> passWord))
            continue;
        Command command;
        char* end = nullptr;
        long pass = std::strtol(passWord.c_str(), &end, 10);
        std::string why;
        if (!end || *end != '\0' || pass < 0)
            why = "bad pass number '" + passWord + "'";
        else if (!(words >> command.verb))
            why = "missing verb";
        else
        {
            command.pass = int(pass);
            std::string arg;
            while (words >> arg)
                command.args.push_back(arg);
            Validate(command, why);
        }
        if (!why.empty())
        {
            error = "input script line " + std::to_string(lineNumber) + ": " + why;
            return false;
        }
        commands.push_back(command);
    }
    return true;
}

// Scans the whole list on each call, so lines need not be sorted by pass; commands of the same
// pass run in file order.
void InputScript::Apply(int pass, HeadlessPlatform& platform) const
{
    for (const Command& c : commands)
    {
        if (c.pass != pass)
            continue;
        const auto& a = c.args;
        bool down = false;
        double x = 0.0, y = 0.0;
        if (c.verb == "key")
        {
            UpDown(a[1], down);
            platform.SetKey(ParseKey(a[0]), down);
        }
        else if (c.verb == "mouse")
        {
            ParseNumber(a[0], x);
            ParseNumber(a[1], y);
            platform.SetMouse(float(x), float(y));
        }
        else if (c.verb == "button")
        {
            UpDown(a[1], down);
            platform.SetMouseButton(a[0] == "1" ? 1 : 0, down);
        }
        else if (c.verb == "pad")
        {
            if (a[0] == "connect" || a[0] == "disconnect")
                platform.SetPadConnected(a[0] == "connect");
            else
            {
                UpDown(a[1], down);
                platform.SetPadButton(uint16_t(ParsePadButton(a[0])), down);
            }
        }
        else if (c.verb == "stick")
        {
            ParseNumber(a[0], x);
            ParseNumber(a[1], y);
            platform.SetStick(ClampStick(x), ClampStick(y));
        }
        else if (c.verb == "trigger")
        {
            ParseNumber(a[0], x);
            ParseNumber(a[1], y);
            platform.SetTriggers(ClampTrigger(x), ClampTrigger(y));
        }
        else if (c.verb == "focus")
            platform.SetFocus(a[0] == "gained");
        else if (c.verb == "close")
            platform.PressClose();
        else if (c.verb == "altf4")
            platform.PressAltF4();
    }
}

} // namespace Frame
