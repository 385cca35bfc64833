#include "engine/UserFiles.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace Frame
{

namespace fs = std::filesystem;

namespace
{

// The XDG variable when it holds an absolute path (relative ones are to be ignored), else
// $HOME plus the fallback; empty when there is no usable home either.
std::string UserDir(const char* variable, const char* homeFallback)
{
    const char* xdg = std::getenv(variable);
    if (xdg && xdg[0] == '/')
        return std::string(xdg) + "/duskfold";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/" + homeFallback + "/duskfold";
    return std::string();
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += size_t(wrote);
    }
    return true;
}

// Temporary files of the target left by a game that was killed mid-save: their writer is gone.
void RemoveStaleTemporaries(const fs::path& target)
{
    const std::string prefix = target.filename().string() + ".tmp";
    std::error_code error;
    for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end;
         it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
            digits.size() > 9)
            continue;
        const pid_t writer = pid_t(std::stol(digits));
        if (writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH)
            fs::remove(it->path(), error);
    }
}

} // namespace

std::string UserFiles::ConfigDir()
{
    return UserDir("XDG_CONFIG_HOME", ".config");
}

std::string UserFiles::DataDir()
{
    return UserDir("XDG_DATA_HOME", ".local/share");
}

bool UserFiles::WriteAtomic(const std::string& path, const std::string& bytes)
{
    if (path.empty())
        return false;
    const fs::path target(path);
    std::error_code error;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::create_directories(folder, error);
    if (error)
        return false;

    // Beside the target so the rename stays on one file system; the pid keeps two running
    // games from writing into each other's temporary file.
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself lives in the folder: sync it so a power cut keeps the new name.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0)
    {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    RemoveStaleTemporaries(target);
    return true;
}

bool UserFiles::Read(const std::string& path, std::string& bytes, size_t maxBytes)
{
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error))
        return false;
    const auto size = fs::file_size(path, error);
    if (error || size > maxBytes)
        return false;
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

} // namespace Frame
