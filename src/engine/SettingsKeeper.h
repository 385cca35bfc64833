#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Frame
{

// The player's settings file, settings.txt in the config folder: one "key value" pair a line,
// '#' starts a comment line. Each part of the game reads and writes its own keys through the
// typed calls; keys nobody asked about are kept as they were, so a file written by a newer
// game survives an older one. A line or value that cannot be used counts as damage: the key
// falls back to its default and the player sees one message per file, never a failure.
class SettingsKeeper
{
public:
    static constexpr const char* fileName = "settings.txt";
    // Longest line and largest file read; anything past them is damage, not settings.
    static constexpr size_t maxLine = 1024;
    static constexpr size_t maxFile = 64 * 1024;

    // $XDG_CONFIG_HOME/duskfold/settings.txt; empty when there is no home.
    static std::string DefaultPath();

    // Replaces the entries with the file's; a missing file gives none and no message. False
    // when the file exists but could not be read whole.
    bool Load(const std::string& path);
    // Replaces the entries with the text's lines.
    void Parse(const std::string& text);
    // The file's text: a heading comment, then every entry in the order first seen.
    std::string Text() const;
    // Writes Text() atomically to path (the loaded one when empty); false when it cannot.
    bool Save(const std::string& path = std::string()) const;

    bool Has(const std::string& key) const;
    // The raw value, or fallback when absent.
    std::string GetString(const std::string& key, const std::string& fallback) const;
    // The value as an integer in [low, high]; fallback (and one message) when it is not.
    int GetInt(const std::string& key, int fallback, int low, int high) const;
    // "1"/"0" (also "true"/"false", "on"/"off"); fallback (and one message) otherwise.
    bool GetBool(const std::string& key, bool fallback) const;
    // Adds or replaces; keys are [A-Za-z0-9._-]+, values one line. False when refused.
    bool SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetBool(const std::string& key, bool value);
    void Remove(const std::string& key);
    // Every key, in the order first seen.
    std::vector<std::string> Keys() const;

    const std::string& Path() const { return path_; }
    // True once anything in the current file was found damaged.
    bool Damaged() const { return damaged_; }
    // Where the one message goes; stderr by default.
    std::function<void(const std::string&)> report;
    // Tells the player once per file that something in it could not be used (what, in a few
    // words); for readers of their own keys' values too.
    void NoteDamage(const std::string& what) const;

private:
    const std::string* Find(const std::string& key) const;

    std::vector<std::pair<std::string, std::string>> entries_;
    std::string path_;
    mutable bool damaged_ = false;
};

} // namespace Frame
