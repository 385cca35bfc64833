/*
 * Gives each test an empty folder of its own and notes three environment variables in SetUp, so
 * that a test may change them freely and TearDown can put them back.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Frame
{

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards; the environment is restored too.
class UserHomeFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() /
               ("duskfold-userfiles-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have left its folder behind.
        fs::remove_all(root);
        fs::create_directories(root);
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        {
            const char* value = std::getenv(name);
            // Unset and empty are different states, so savedSet notes which it was; both vectors
            // share one index.
            saved.emplace_back(name, value ? value : "");
            savedSet.push_back(value != nullptr);
        }
    }
    void TearDown() override
    {
        for (size_t i = 0; i < saved.size(); ++i)
            if (savedSet[i])
                setenv(saved[i].first.c_str(), saved[i].second.c_str(), 1);
            else
                unsetenv(saved[i].first.c_str());
        std::error_code error;
        fs::permissions(root, fs::perms::owner_all, error);
        fs::remove_all(root, error);
    }
    // A file that cannot be opened gives an empty string, just as an empty file does.
    static std::string ReadBack(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    fs::path root;
    std::vector<std::pair<std::string, std::string>> saved;
    std::vector<bool> savedSet;
};

} // namespace Frame
