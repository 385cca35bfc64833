/*
 * Holds settings as an ordered list of key and value texts, read from a small file and written
 * back whole. Load passes the file's text to Parse; the typed getters look a key up through Find
 * and check its value at each read. Setters change memory only, so a Save must follow for a change
 * to reach the disk. Whatever cannot be used goes to NoteDamage.
 */
#include "engine/SettingsKeeper.h"

#include "engine/UserFiles.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Frame
{

namespace
{

bool IsKeyChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

bool ValidKey(const std::string& key)
{
    // One to 63 characters. Blanks and '#' are not allowed, so a saved entry cannot split in the
    // wrong place or come back as a comment line.
    return !key.empty() && key.size() < 64 && std::all_of(key.begin(), key.end(), IsKeyChar);
}

// Printable text only: a value holding control bytes was not written by the game.
bool ValidValue(const std::string& value)
{
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and count
    // as control bytes.
    return value.size() < SettingsKeeper::maxLine &&
           std::none_of(value.begin(), value.end(),
                        [](char c) { return (unsigned char)c < 0x20 || c == 0x7f; });
}

std::string Trim(const std::string& text)
{
    // '\r' is trimmed too, so files with Windows line ends parse.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

std::string SettingsKeeper::DefaultPath()
{
    const std::string folder = UserFiles::ConfigDir();
    return folder.empty() ? std::string() : folder + "/" + fileName;
}

bool SettingsKeeper::Load(const std::string& path)
{
    entries_.clear();
    damaged_ = false;
    // Kept even when the file is missing, so a later Save without a path creates it there.
    path_ = path;
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error))
        return true;
    std::string text;
    if (!UserFiles::Read(path, text, maxFile))
    {
        NoteDamage("cannot be read");
        return false;
    }
    Parse(text);
    return true;
}

void SettingsKeeper::Parse(const std::string& text)
{
    entries_.clear();
    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        // The last line may lack its newline; start then moves past the end and the loop stops.
        if (end == std::string::npos)
            end = text.size();
        const std::string line = Trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        // For "volume 80" gap is 6: the key is "volume" and the value " 80", trimmed to "80". A
        // key alone gets an empty value.
        const size_t gap = line.find_first_of(" \t");
        const std::string key = line.substr(0, gap);
        const std::string value = gap == std::string::npos ? std::string() : Trim(line.substr(gap));
        // Find refuses a repeated key, so the first line with it wins and the later one counts as
        // damage.
        if (!ValidKey(key) || !ValidValue(value) || Find(key))
        {
            NoteDamage("line " + std::to_string(lineNumber) + " is not a setting");
            continue;
        }
        entries_.emplace_back(key, value);
    }
}

std::string SettingsKeeper::Text() const
{
    std::string text =
        "# Duskfold settings: one \"key value\" a line. The game rewrites this file\n"
        "# when a setting changes; keys it does not know are kept.\n";
    for (const auto& [key, value] : entries_)
        text += key + " " + value + "\n";
    return text;
}

bool SettingsKeeper::Save(const std::string& path) const
{
    // With neither a path given nor one loaded there is no target, and the result is false.
    const std::string& target = path.empty() ? path_ : path;
    return !target.empty() && UserFiles::WriteAtomic(target, Text());
}

// The pointer leads into entries_, so use it before anything adds or removes an entry.
const std::string* SettingsKeeper::Find(const std::string& key) const
{
    for (const auto& entry : entries_)
        if (entry.first == key)
            return &entry.second;
    return nullptr;
}

bool SettingsKeeper::Has(const std::string& key) const
{
    return Find(key) != nullptr;
}

std::string SettingsKeeper::GetString(const std::string& key, const std::string& fallback) const
{
    const std::string* value = Find(key);
    return value ? *value : fallback;
}

int SettingsKeeper::GetInt(const std::string& key, int fallback, int low, int high) const
{
    const std::string* value = Find(key);
    if (!value)
        return fallback;
    // strtol reports overflow only through errno and does not clear it on success, so an old
    // ERANGE would refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(value->c_str(), &end, 10);
    // The whole value must be a number: "12x" leaves end at 'x' and is refused. An empty value
    // also ends at '\0', so it needs its own test. The range is checked as a long, before the
    // narrowing to int.
    if (value->empty() || *end != '\0' || errno == ERANGE || number < low || number > high)
    {
        NoteDamage(key + " is not a number from " + std::to_string(low) + " to " +
                   std::to_string(high));
        return fallback;
    }
    return int(number);
}

bool SettingsKeeper::GetBool(const std::string& key, bool fallback) const
{
    const std::string* value = Find(key);
    if (!value)
        return fallback;
    if (*value == "1" || *value == "true" || *value == "on")
        return true;
    if (*value == "0" || *value == "false" || *value == "off")
        return false;
    NoteDamage(key + " is not 1 or 0");
    return fallback;
}

bool SettingsKeeper::SetString(const std::string& key, const std::string& value)
{
    if (!ValidKey(key) || !ValidValue(value))
        return false;
    for (auto& entry : entries_)
        if (entry.first == key)
        {
            // Replacing in place keeps the entry's position in the saved file.
            entry.second = value;
            return true;
        }
    entries_.emplace_back(key, value);
    return true;
}

void SettingsKeeper::SetInt(const std::string& key, int value)
{
    SetString(key, std::to_string(value));
}

void SettingsKeeper::SetBool(const std::string& key, bool value)
{
    SetString(key, value ? "1" : "0");
}

void SettingsKeeper::Remove(const std::string& key)
{
    // The other entries keep their order; an absent key changes nothing.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const auto& entry) { return entry.first == key; }),
                   entries_.end());
}

std::vector<std::string> SettingsKeeper::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& entry : entries_)
        keys.push_back(entry.first);
    return keys;
}

void SettingsKeeper::NoteDamage(const std::string& what) const
{
    if (damaged_)
        return;
    // Set before reporting, so a report callback that reads another bad value does not come back
    // here. It is mutable because the const getters note damage too; only Load resets it.
    damaged_ = true;
    const std::string message = "settings file '" + path_ + "': " + what +
                                "; using the defaults for what it could not give";
    if (report)
        report(message);
    else
        std::fprintf(stderr, "duskfold: %s\n", message.c_str());
}

} // namespace Frame
