#pragma once

#include <string>

namespace Frame
{

// Where the game keeps what the player makes (settings, scores), and the one safe way to write it.
class UserFiles
{
public:
    // $XDG_CONFIG_HOME/duskfold, else ~/.config/duskfold; empty when neither is known.
    static std::string ConfigDir();
    // $XDG_DATA_HOME/duskfold, else ~/.local/share/duskfold; empty when neither is known.
    static std::string DataDir();
    // Replaces the file with exactly these bytes or leaves the old one untouched: creates the
    // folders, writes a temporary file beside it, syncs it and renames it over the old one.
    // False on any failure (empty path, read-only folder, full disk); never throws.
    static bool WriteAtomic(const std::string& path, const std::string& bytes);
    // The whole file, up to maxBytes; false when it cannot be opened or is larger.
    static bool Read(const std::string& path, std::string& bytes, size_t maxBytes = 1 << 20);
};

} // namespace Frame
