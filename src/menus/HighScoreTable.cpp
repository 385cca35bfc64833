#include "menus/HighScoreTable.h"

#include "engine/ContentFaults.h"
#include "graphics/ScreenText.h"

#include <fstream>

namespace Frame
{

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

void HighScoreTable::Draw() const
{
    if (!gScreenText)
        return;
    for (size_t i = 0; i < names.size(); ++i)
        gScreenText->AddText(names[i], 266, 240 + 25 * int(i), 0);
    for (size_t j = 0; j < scores.size(); ++j)
        gScreenText->AddText(std::to_string(scores[j]), 640, 240 + 25 * int(j), 0);
}

} // namespace Frame
