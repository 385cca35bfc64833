#include "menus/HighScoreTable.h"

#include "engine/ContentFaults.h"
#include "engine/UserFiles.h"
#include "menus/MenuSprite.h"
#include "menus/MenuText.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace Frame
{

namespace
{

// Without a panel, rows in world units: names from nameX, scores from scoreX, one row every
// rowStep.
constexpr float nameX = -134.0f;
constexpr float scoreX = 240.0f;
constexpr float firstRowY = 50.0f;
constexpr float rowStep = 25.0f;
// On the panel image (HSBackGround.png), as shares of its size from its centre: where the name
// column starts, where the score column ends, the first row and the row pitch.
constexpr float panelNameX = -0.197f;
constexpr float panelScoreRight = 0.289f;
constexpr float panelFirstRow = 0.223f;
constexpr float panelRowStep = 0.06f;

std::string CleanName(const std::string& name)
{
    std::string clean;
    for (char c : name)
        if ((unsigned char)c > ' ' && c != 0x7f && clean.size() < HighScoreTable::maxName)
            clean += c;
    return clean.empty() ? "PILOT" : clean;
}

} // namespace

std::string HighScoreTable::UserPath()
{
    const std::string folder = UserFiles::DataDir();
    return folder.empty() ? std::string() : folder + "/" + fileName;
}

bool HighScoreTable::Load(const std::string& fileName)
{
    std::ifstream file(fileName);
    if (!file.is_open())
    {
        ContentFaults::Report(fileName, "cannot open the high-score file");
        return false;
    }
    // A token counts when it was read, even if the file ends right after it: a table saved
    // without a final newline keeps its last score.
    std::string name;
    int score = 0;
    while (file >> name)
    {
        names.push_back(name);
        if (!(file >> score))
        {
            if (!file.eof())
                ContentFaults::Report(fileName, "'" + name + "' has no score after it");
            break;
        }
        scores.push_back(score);
    }
    return true;
}

bool HighScoreTable::LoadPreferred()
{
    const std::string user = UserPath();
    std::error_code error;
    if (!user.empty() && std::filesystem::is_regular_file(user, error))
    {
        HighScoreTable own;
        if (own.Load(user) && !own.scores.empty())
        {
            *this = own;
            return true;
        }
    }
    return Load(fileName);
}

bool HighScoreTable::Qualifies(int score) const
{
    if (score <= 0)
        return false;
    return scores.size() < maxRows || score > scores.back();
}

int HighScoreTable::Insert(const std::string& name, int score)
{
    // A name without its score (a damaged file) has no place to keep.
    names.resize(scores.size());
    size_t row = 0;
    while (row < scores.size() && scores[row] >= score)
        ++row;
    if (row >= maxRows)
        return -1;
    names.insert(names.begin() + long(row), CleanName(name));
    scores.insert(scores.begin() + long(row), score);
    if (scores.size() > maxRows)
    {
        names.resize(maxRows);
        scores.resize(maxRows);
    }
    return int(row);
}

std::string HighScoreTable::Text() const
{
    std::string text;
    for (size_t i = 0; i < names.size() && i < scores.size(); ++i)
        text += names[i] + " " + std::to_string(scores[i]) + "\n";
    return text;
}

bool HighScoreTable::Save(const std::string& path) const
{
    return UserFiles::WriteAtomic(path, Text());
}

void HighScoreTable::Draw(const MenuSprite* panel) const
{
    if (panel && *panel)
    {
        const float w = panel->Width(), h = panel->Height();
        for (size_t i = 0; i < names.size(); ++i)
        {
            const float y = panel->Y() + h * (panelFirstRow - panelRowStep * float(i));
            MenuText::Left(names[i], panel->X() + w * panelNameX, y);
            if (i < scores.size())
                MenuText::Right(std::to_string(scores[i]), panel->X() + w * panelScoreRight, y);
        }
        return;
    }
    for (size_t i = 0; i < names.size(); ++i)
        MenuText::Left(names[i], nameX, firstRowY - rowStep * float(i));
    for (size_t j = 0; j < scores.size(); ++j)
        MenuText::Left(std::to_string(scores[j]), scoreX, firstRowY - rowStep * float(j));
}

} // namespace Frame
