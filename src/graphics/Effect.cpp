/*
 * Splits an effect's text into techniques, passes and shader stage sources, then holds the
 * selected technique and the values to draw with. A draw selects a technique, asks Begin for the
 * pass count, sets the parameters and calls BeginPass, which hands the whole effect to the device.
 * The parameters therefore have to be set before BeginPass.
 */
#include "graphics/Effect.h"

#include "graphics/IDrawDevice.h"

#include <sstream>

namespace Frame
{

bool Effect::Parse(const std::string& text, std::string& error)
{
    techniques.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    std::string* stage = nullptr;
    // A failed parse leaves no techniques behind, so a half-read effect can't be drawn by mistake.
    auto fail = [&](const std::string& why)
    {
        error = "line " + std::to_string(number) + ": " + why;
        techniques.clear();
        return false;
    };
    while (std::getline(lines, line))
    {
        ++number;
        // Files with CR LF line ends would otherwise leave a carriage return on each line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] != '@')
        {
            // Inside a stage the line is kept as it is, blank lines and # lines included, because
            // GLSL uses # for directives. Outside a stage, # starts a comment.
            if (stage)
                *stage += line + "\n";
            else if (line.find_first_not_of(" \t") != std::string::npos && line[0] != '#')
                return fail("text outside a stage");
            continue;
        }
        std::istringstream words(line.substr(1));
        std::string keyword, name;
        words >> keyword >> name;
        if (keyword == "technique")
        {
            if (name.empty())
                return fail("technique without a name");
            techniques.push_back(Technique{name, {}});
            // stage points at a string inside these vectors, and push_back may move their
            // elements, so the pointer is dropped whenever one grows.
            stage = nullptr;
        }
        else if (keyword == "pass")
        {
            if (techniques.empty())
                return fail("pass outside a technique");
            techniques.back().passes.push_back(Pass{name, {}, {}, nullptr});
            stage = nullptr;
        }
        else if (keyword == "vertex" || keyword == "fragment")
        {
            if (techniques.empty() || techniques.back().passes.empty())
                return fail("stage outside a pass");
            Pass& pass = techniques.back().passes.back();
            // Later plain lines are appended here; naming the same stage twice in a pass joins
            // both texts.
            stage = keyword == "vertex" ? &pass.vertexSource : &pass.fragmentSource;
        }
        else if (keyword == "end")
            stage = nullptr;
        else
            return fail("unknown keyword '" + keyword + "'");
    }
    if (techniques.empty())
        return fail("no technique");
    for (const Technique& t : techniques)
        for (const Pass& p : t.passes)
            if (p.vertexSource.empty() || p.fragmentSource.empty())
                return fail("pass '" + p.name + "' of '" + t.name + "' lacks a stage");
    return true;
}

bool Effect::SetTechnique(const std::string& name)
{
    for (size_t i = 0; i < techniques.size(); ++i)
        if (techniques[i].name == name)
        {
            technique = int(i);
            return true;
        }
    return false;
}

void Effect::SetMatrix(const std::string& name, const Matrix4& value)
{
    // Names other than the one known here are ignored without an error.
    if (name == "WorldViewProj")
        worldViewProj = value;
}

void Effect::SetTexture(const std::string& name, Texture* value)
{
    if (name == "texture0")
        texture0 = value;
}

void Effect::SetVector(const std::string& name, const float value[4])
{
    if (name == "color")
        for (int i = 0; i < 4; ++i)
            color[i] = value[i];
}

const Effect::Technique* Effect::CurrentTechnique() const
{
    // The index starts at -1 and Parse does not reset it, so it is checked against the present
    // list before use.
    if (technique < 0 || technique >= int(techniques.size()))
        return nullptr;
    return &techniques[size_t(technique)];
}

unsigned Effect::Begin()
{
    const Technique* t = CurrentTechnique();
    return t ? unsigned(t->passes.size()) : 0u;
}

void Effect::BeginPass(unsigned pass)
{
    const Technique* t = CurrentTechnique();
    if (device && t && pass < t->passes.size())
        device->ApplyPass(*this, pass);
}

} // namespace Frame
