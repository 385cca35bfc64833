#pragma once

#include <string>
#include <vector>

namespace Frame
{

class HeadlessPlatform;

// "PASS VERB ARGS" lines, applied to the headless devices before their pass.
class InputScript
{
public:
    // False with a message naming the line when the script cannot be read or understood.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, std::string& error);
    void Apply(int pass, HeadlessPlatform& platform) const;

    struct Command
    {
        int pass = 0;
        std::string verb;
        std::vector<std::string> args;
    };
    std::vector<Command> commands;
};

} // namespace Frame
