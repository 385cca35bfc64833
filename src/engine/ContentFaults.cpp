/*
 * Collects faults found in content, tells each distinct one once on standard error, and keeps the
 * latest on a short list for display. Tell filters repeats, first against the last fault and then
 * against a set of keys with the numbers taken out. New faults are emitted at once while the
 * allowance lasts and otherwise wait for Update, which refills it, releases waiting ones in order
 * and ages the displayed lines. All the static functions share the one instance behind Log.
 */
#include "engine/ContentFaults.h"

#include <cctype>
#include <cstdio>

namespace Frame
{

const float ContentFaults::showSeconds = 5.0f;
const size_t ContentFaults::maxKept = 512;
const size_t ContentFaults::maxShown = 8;
// Up to 20 faults can go out at once; after that the allowance refills by 2 a second, so the rest
// follow at that pace.
const float ContentFaults::burst = 20.0f;
const float ContentFaults::perSecond = 2.0f;
const size_t ContentFaults::maxMessage = 300;

namespace
{
bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsAlnum(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool IsHex(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Keeps one line of printable text: control bytes from a junk file would garble the terminal.
std::string Printable(const std::string& text, size_t limit)
{
    std::string out;
    for (char c : text)
    {
        if (out.size() >= limit)
        {
            out += "...";
            break;
        }
        // The unsigned value lets bytes above 127 through, which keeps UTF-8 text readable.
        unsigned char u = static_cast<unsigned char>(c);
        out += (u < 32 || u == 127) ? ' ' : c;
    }
    return out;
}
} // namespace

ContentFaults::~ContentFaults()
{
    // Faults still held back by the rate limit are told on the way out rather than lost.
    for (const std::string& text : waiting)
        std::fprintf(stderr, "duskfold: content fault: %s\n", text.c_str());
}

// Built on first use and destroyed at program exit, which is when the destructor prints whatever
// still waits.
ContentFaults& ContentFaults::Log()
{
    static ContentFaults log;
    return log;
}

// Replaces each free-standing number by '#', so messages that differ only in their values share
// one key. "x = -3.5e2 at Level1.txt" becomes "x = # at Level1.txt": the sign, fraction and
// exponent go with the number, while the 1 follows a letter and stays.
std::string ContentFaults::WithoutNumbers(const std::string& message)
{
    std::string out;
    size_t n = message.size();
    for (size_t i = 0; i < n;)
    {
        bool wordStart = i == 0 || !(IsAlnum(message[i - 1]) || message[i - 1] == '_');
        // j runs ahead over a possible sign while i stays put, so a dash with no number after it
        // is copied as it is.
        size_t j = i;
        if (wordStart && (message[j] == '-' || message[j] == '+') && j + 1 < n &&
            (IsDigit(message[j + 1]) || message.compare(j + 1, 3, "inf") == 0 ||
             message.compare(j + 1, 3, "nan") == 0))
            ++j;
        // The character after the three letters must not be alphanumeric, or "info" would lose its
        // start.
        if (wordStart && (message.compare(j, 3, "inf") == 0 || message.compare(j, 3, "nan") == 0) &&
            (j + 3 >= n || !IsAlnum(message[j + 3])))
        {
            out += '#';
            i = j + 3;
            continue;
        }
        // Digits inside a word are part of a name ("Level1.txt"), not a value.
        if (j < n && IsDigit(message[j]) && wordStart)
        {
            if (message[j] == '0' && j + 2 < n &&
                (message[j + 1] == 'x' || message[j + 1] == 'X') && IsHex(message[j + 2]))
            {
                j += 2;
                while (j < n && IsHex(message[j]))
                    ++j;
            }
            else
            {
                while (j < n && (IsDigit(message[j]) || message[j] == '.'))
                    ++j;
                if (j + 1 < n && (message[j] == 'e' || message[j] == 'E'))
                {
                    size_t k = j + 1;
                    if (k < n && (message[k] == '-' || message[k] == '+'))
                        ++k;
                    // An 'e' belongs to the number only if digits follow: "2em" becomes "#em".
                    if (k < n && IsDigit(message[k]))
                    {
                        j = k;
                        while (j < n && IsDigit(message[j]))
                            ++j;
                    }
                }
            }
            out += '#';
            i = j;
            continue;
        }
        out += message[i];
        ++i;
    }
    return out;
}

std::string ContentFaults::Format(const std::string& file, const std::string& message)
{
    // A message that already starts with "file:" is left alone, so the name does not appear twice.
    if (!file.empty() && message.compare(0, file.size() + 1, file + ":") == 0)
        return message;
    if (file.empty())
        return message;
    return file + ": " + message;
}

bool ContentFaults::Report(const std::string& file, const std::string& message)
{
    return Log().Tell(file, message);
}

// Returns true for a fault not told before, even if it has to wait, and false for a repeat or once
// the set is full.
bool ContentFaults::Tell(const std::string& file, const std::string& message)
{
    // The same fault again and again (a script failing every pass) costs two compares.
    if (file == lastFile && message == lastMessage)
        return false;
    // Very long texts are not copied for the quick comparison; the key lookup below still catches
    // their repeats.
    if (file.size() + message.size() <= 4 * maxMessage)
    {
        lastFile = file;
        lastMessage = message;
    }
    std::string cutFile = Printable(file, maxMessage);
    std::string cutMessage = Printable(message, maxMessage);
    // Printable has turned newlines into spaces, so the '\n' separates file and message without
    // ambiguity.
    std::string key = cutFile + '\n' + WithoutNumbers(cutMessage);
    if (told.count(key))
        return false;
    if (told.size() >= maxKept)
    {
        // A flood of distinct faults: say so once and keep memory where it is.
        if (!fullNoted)
            std::fprintf(stderr,
                         "duskfold: content fault: too many faults; the rest are not told\n");
        fullNoted = true;
        return false;
    }
    told.insert(key);
    ++count;
    std::string text = Format(cutFile, cutMessage);
    // Update releases waiting faults until the allowance is below 1, so a new fault cannot
    // overtake older ones still in the queue.
    if (allowance < 1.0f)
    {
        // Told later, as the allowance refills.
        waiting.push_back(text);
        return true;
    }
    allowance -= 1.0f;
    Emit(text);
    return true;
}

void ContentFaults::Emit(const std::string& text)
{
    std::fprintf(stderr, "duskfold: content fault: %s\n", text.c_str());
    // The oldest line makes room once eight are shown.
    if (shown.size() >= maxShown)
        shown.erase(shown.begin());
    shown.push_back(Line{text, showSeconds});
}

void ContentFaults::Update(float dt)
{
    ContentFaults& log = Log();
    // Written as a negation so that NaN, like a negative step, counts as 0.
    if (!(dt > 0.0f))
        dt = 0.0f;
    log.allowance += dt * perSecond;
    if (log.allowance > burst)
        log.allowance = burst;
    size_t released = 0;
    // A step of 0.5 seconds adds 1 to the allowance, enough to release one fault.
    while (released < log.waiting.size() && log.allowance >= 1.0f)
    {
        log.allowance -= 1.0f;
        log.Emit(log.waiting[released++]);
    }
    log.waiting.erase(log.waiting.begin(), log.waiting.begin() + long(released));
    for (size_t i = 0; i < log.shown.size();)
    {
        log.shown[i].timeLeft -= dt;
        if (log.shown[i].timeLeft <= 0.0f)
            log.shown.erase(log.shown.begin() + long(i));
        else
            ++i;
    }
}

std::vector<std::string> ContentFaults::Shown()
{
    std::vector<std::string> lines;
    for (const Line& line : Log().shown)
        lines.push_back(line.text);
    return lines;
}

// The key must be built exactly as in Tell, or the lookup would miss faults that were told.
bool ContentFaults::WasReported(const std::string& file, const std::string& message)
{
    std::string key =
        Printable(file, maxMessage) + '\n' + WithoutNumbers(Printable(message, maxMessage));
    return Log().told.count(key) != 0;
}

int ContentFaults::ReportedCount()
{
    return Log().count;
}

// The last fault has to be forgotten along with the set, or its repeat right after a clear would
// be dropped by the quick comparison. Faults still waiting are discarded unprinted.
void ContentFaults::Clear()
{
    ContentFaults& log = Log();
    log.waiting.clear();
    log.lastFile.clear();
    log.lastMessage.clear();
    log.told.clear();
    log.shown.clear();
    log.allowance = burst;
    log.count = 0;
    log.fullNoted = false;
}

} // namespace Frame
