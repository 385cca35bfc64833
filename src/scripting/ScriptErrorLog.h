#pragma once

#include <set>
#include <string>
#include <vector>

namespace Frame
{

// Script failures: each told once per script and message, on stderr and for a few seconds on
// screen, so a broken mod is visible while the game goes on.
class ScriptErrorLog
{
public:
    // False when this script already reported this message.
    bool Report(const std::string& path, const std::string& message);
    // Keeps the recent reports on screen; call once per pass.
    void Update(float dt);

    // "file:line: message" (Lua's own form), or "file: message" when Lua gave no position.
    static std::string Format(const std::string& path, const std::string& message);

    static const float showSeconds;

    struct Shown
    {
        std::string text;
        float timeLeft;
    };
    std::set<std::string> reported;
    std::vector<Shown> shown;
};

} // namespace Frame
