#pragma once

#include <set>
#include <string>
#include <vector>

namespace Frame
{

class DataNode;

// Checks a content folder the way the game reads it, for modders: starts from the files the
// game opens by name and follows every reference. What it knows (component keywords, scripts,
// engine functions, textures, states, power-ups, spawn kinds) comes from the engine's own
// tables. Paths are relative to the working directory, which must be the content folder.
class ContentChecker
{
public:
    struct Problem
    {
        std::string file;
        int line = 0; // 0 when the problem is the file as a whole
        std::string message;
    };
    // Where a reference was written, for problems with what it names.
    struct Where
    {
        std::string file;
        int line = 0;
    };

    ContentChecker();

    // Runs every check; the problems in the order found.
    const std::vector<Problem>& Run();
    const std::vector<Problem>& Problems() const { return problems; }
    // "FILE:LINE: message", or "FILE: message" without a line.
    static std::string Describe(const Problem& problem);

private:
    void Add(const Where& where, const std::string& message);
    bool Exists(const std::string& path) const;

    void CheckArchetype(const std::string& file, const Where& where);
    void CheckTexture(const std::string& path, const Where& where);
    void CheckScript(const std::string& path, const Where& where);
    void CheckTimeline(const std::string& path, const Where& where);
    void CheckSpawn(const std::string& file, DataNode* spawn);
    void CheckScriptFile(const std::string& path);
    void CheckMenuFile(const std::string& file);
    void CheckMenuList(const std::string& kind, const std::string& file, const Where& where,
                       int depth);
    void CheckRemainingArchetypes();

    std::vector<Problem> problems;
    std::set<std::string> archetypesSeen;
    std::set<std::string> timelinesSeen;
    std::set<std::string> menuFilesSeen;
    std::set<std::string> animations;
};

} // namespace Frame
