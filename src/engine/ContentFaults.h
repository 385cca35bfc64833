#pragma once

#include <set>
#include <string>
#include <vector>

namespace Frame
{

// The one log of faults in content (missing or unreadable files, bad values, script errors):
// each distinct fault is told once, on stderr and for a few seconds on screen, so a broken mod
// is visible while the game goes on. Messages that differ only in their numbers count as one.
// Memory stays bounded and a flood of faults is rate-limited.
class ContentFaults
{
public:
    // Tells a fault in `file` once (at once, or soon when many came together). False when it
    // was told before or the log is full.
    static bool Report(const std::string& file, const std::string& message);
    // Ages the on-screen lines and refills the rate limit; call once per pass.
    static void Update(float dt);
    // The lines to show now, oldest first.
    static std::vector<std::string> Shown();
    // True when this fault (numbers aside) was already told.
    static bool WasReported(const std::string& file, const std::string& message);
    // How many faults were told since the start (or the last Clear).
    static int ReportedCount();
    // Forgets everything (tests, a fresh start).
    static void Clear();

    // "file:line: message" when the message already names the file (Lua's form), else
    // "file: message".
    static std::string Format(const std::string& file, const std::string& message);
    // The message with every number replaced by '#', so changing values do not make new faults.
    static std::string WithoutNumbers(const std::string& message);

    static const float showSeconds; // how long a line stays on screen
    static const size_t maxKept;    // distinct faults remembered; later new ones are dropped
    static const size_t maxShown;   // lines on screen at once
    static const float burst;       // faults told at once before the rate limit holds back
    static const float perSecond;   // faults told per second after a burst
    static const size_t maxMessage; // longer messages are cut

    ~ContentFaults();

private:
    ContentFaults() = default;
    struct Line
    {
        std::string text;
        float timeLeft;
    };
    static ContentFaults& Log();
    bool Tell(const std::string& file, const std::string& message);
    void Emit(const std::string& text);

    std::set<std::string> told;
    std::string lastFile, lastMessage;
    std::vector<Line> shown;
    float allowance = burst;
    int count = 0;
    std::vector<std::string> waiting; // told, not yet printed: the rate limit holds them
    bool fullNoted = false;
};

} // namespace Frame
