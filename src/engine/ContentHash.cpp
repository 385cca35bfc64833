/*
 * Boils a content folder down to one 64-bit number. Of walks the folder, keeps the regular files
 * AffectsPlay accepts, and hashes their sorted relative paths and bytes; Current does this once
 * for the directory the process is in at the first call.
 */
#include "engine/ContentHash.h"

#include "engine/StableHash.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace Frame
{

bool ContentHash::AffectsPlay(const std::string& relativePath)
{
    // Only a match at position 0 counts: "Assets/a.txt" is skipped, "Levels/Assets/a.txt" is not.
    static const char* const skippedFolders[] = {"Assets/", "SFX/", "Music/", "Shaders/"};
    for (const char* folder : skippedFolders)
        if (relativePath.rfind(folder, 0) == 0)
            return false;
    // The shipped high-score table is only shown, and the player's own lives elsewhere.
    if (relativePath == "HighScores.txt")
        return false;
    const std::string extension = fs::path(relativePath).extension().string();
    return extension == ".txt" || extension == ".xml" || extension == ".lua";
}

uint64_t ContentHash::Of(const std::string& folder)
{
    std::error_code error;
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
    {
        if (!it->is_regular_file(error))
            continue;
        std::string relative = fs::relative(it->path(), folder, error).generic_string();
        if (!error && AffectsPlay(relative))
            files.push_back(relative);
    }
    // A walk stopped by an error gives 0, not the hash of a partial list. A readable folder with
    // no matching files gives the hash's starting value instead.
    if (error)
        return 0;
    // Directory order is unspecified, so without the sort equal folders could hash differently.
    std::sort(files.begin(), files.end());
    StableHash hash;
    for (const std::string& file : files)
    {
        std::ifstream in(fs::path(folder) / file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        hash.Text(file);
        hash.Text(bytes);
    }
    return hash.value;
}

uint64_t ContentHash::Current()
{
    static const uint64_t hash = Of(".");
    return hash;
}

} // namespace Frame
