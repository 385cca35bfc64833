/*
 * Follows references through a content folder and collects what is broken as a list of problems.
 * Run loads the animation names, then starts from the files the engine names itself; archetypes
 * lead to turrets, textures, scripts and timelines, timelines to spawned archetypes, and menu
 * files to further menu files and images. The seen sets let a file reached by several routes be
 * walked once and end recursion between archetypes. A Where travels along with each reference, so
 * that a missing target is reported at the place that names it. The sweep for unnamed archetypes
 * comes last because it relies on what the earlier steps have marked as seen.
 */
#include "check/ContentChecker.h"

#include "gameplay/GameLogic.h"
#include "graphics/AnimationLibrary.h"
#include "graphics/Graphics.h"
#include "levels/DataNode.h"
#include "levels/DataTree.h"
#include "levels/GameStateManager.h"
#include "levels/LevelScript.h"
#include "levels/SpawnTable.h"
#include "levels/StateLoader.h"
#include "menus/MenuButton.h"
#include "menus/MenuLoader.h"
#include "objects/ComponentRegistry.h"
#include "objects/GameObjectComponent.h"
#include "objects/GameObjectFactory.h"
#include "physics/Physics.h"
#include "physics/PowerUp.h"
#include "scripting/EngineFunctions.h"
#include "scripting/ScriptInspector.h"
#include "scripting/Scripting.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace Frame
{

namespace fs = std::filesystem;

namespace
{

// The menu files the main menu opens by name.
const char* const menuRoots[] = {"FirstMenu.txt", "OptionsMenu.txt", "MainMenuPause.txt"};

// Binary mode keeps the bytes as they are on disk, so offsets into the text match the file. The
// opened flag tells a missing file from an empty one, as both return an empty string.
std::string ReadFile(const std::string& path, bool& opened)
{
    std::ifstream file(path, std::ios::in | std::ios::binary);
    opened = file.is_open();
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The line of a byte offset, from the offsets where lines start.
int LineAt(const std::vector<size_t>& lineStarts, std::streamoff offset)
{
    // tellg gives -1 on a failed stream; that counts as the last line.
    if (offset < 0)
        return int(lineStarts.size());
    auto after = std::upper_bound(lineStarts.begin(), lineStarts.end(), size_t(offset));
    return int(after - lineStarts.begin());
}

std::vector<size_t> LineStarts(const std::string& text)
{
    std::vector<size_t> starts{0};
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            starts.push_back(i + 1);
    return starts;
}

// A whitespace-separated token with the 1-based line it stands on, kept so that menu problems can
// point at the exact word.
struct Word
{
    std::string text;
    int line;
};

std::vector<Word> Words(const std::string& text)
{
    std::vector<Word> words;
    int line = 1;
    size_t i = 0;
    while (i < text.size())
    {
        // The inner loop below stops in front of whitespace, so each newline passes this test
        // exactly once and the count stays right.
        if (text[i] == '\n')
            ++line;
        if (std::isspace(static_cast<unsigned char>(text[i])))
        {
            ++i;
            continue;
        }
        size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        words.push_back({text.substr(start, i - start), line});
    }
    return words;
}

// True when strtol consumes the whole text: "12" and "-3" pass, "12x" stops at the x and fails.
// The empty string needs its own test because strtol would stop at its terminator.
bool IsInteger(const std::string& text)
{
    char* end = nullptr;
    std::strtol(text.c_str(), &end, 10);
    return !text.empty() && end && *end == '\0';
}

// Registers every component keyword: each system registers its own when it is made.
void RegisterKeywords()
{
    // The objects are made just for what their constructors register, and the flag keeps a second
    // checker from registering it all again. This has to happen before the first
    // ComponentRegistry::Find, or valid keywords would be reported as unknown.
    static bool done = false;
    if (done)
        return;
    done = true;
    delete new GameObjectFactory();
    delete new Graphics();
    delete new Scripting();
    delete new Physics();
    delete new GameLogic();
    delete new GameStateManager();
}

} // namespace

ContentChecker::ContentChecker()
{
    RegisterKeywords();
}

std::string ContentChecker::Describe(const Problem& problem)
{
    std::string text = problem.file;
    if (problem.line > 0)
        text += ":" + std::to_string(problem.line);
    return text + ": " + problem.message;
}

void ContentChecker::Add(const Where& where, const std::string& message)
{
    problems.push_back({where.file, where.line, message});
}

// The error_code overload returns false instead of throwing when the path cannot be examined. A
// directory of that name does not count as existing.
bool ContentChecker::Exists(const std::string& path) const
{
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

const std::vector<ContentChecker::Problem>& ContentChecker::Run()
{
    problems.clear();
    // Loaded ahead of the archetypes, since CheckArchetype looks up each Sprite's animation in the
    // set filled here.
    AnimationLibrary library;
    library.LoadAllAnimations();
    for (const auto& entry : library.library)
    {
        // Entered even when the file turns out to be missing, so the fault is reported once here
        // and not again for each Sprite that uses the animation.
        animations.insert(entry.first);
        if (!Exists(entry.first))
            Add({entry.first, 0}, "animation file is missing");
        else if (entry.second.empty())
            Add({entry.first, 1}, "animation file holds no frames");
    }

    // Covers every script in the engine's table, which is why CheckScript need only test that a
    // name is in that table.
    for (int i = 0; i < Scripting::scriptFileCount; ++i)
        CheckScriptFile(Scripting::scriptFiles[i]);
    CheckArchetype("Camera.txt", {"", 0});
    // StateFile returning null marks the end of the states. The empty Where tells CheckArchetype
    // that the game itself opens the file, not a line in some other file.
    for (int state = 0; StateLoader::StateFile(state); ++state)
        CheckArchetype(StateLoader::StateFile(state), {"", 0});
    for (const char* powerUp : PowerUp::kindFiles)
        CheckArchetype(powerUp, {"", 0});
    for (const char* menu : menuRoots)
        CheckMenuFile(menu);
    CheckRemainingArchetypes();
    return problems;
}

// Reads an archetype word by word as keywords followed by their values, and recurses into turrets.
void ContentChecker::CheckArchetype(const std::string& file, const Where& where)
{
    // Marked before the file is read, so turrets that name each other end here. A missing
    // archetype is likewise reported only at the first reference to it.
    if (!archetypesSeen.insert(file).second)
        return;
    bool opened = false;
    const std::string text = ReadFile(file, opened);
    if (!opened)
    {
        if (where.file.empty())
            Add({file, 0}, "the game opens this archetype by name, but it is missing");
        else
            Add(where, "archetype \"" + file + "\" does not exist");
        return;
    }
    const std::vector<size_t> lines = LineStarts(text);
    std::istringstream in(text);
    std::string word;
    for (;;)
    {
        in >> std::ws;
        // The whitespace is skipped before the position is taken; otherwise a keyword that opens a
        // line would get the line on which the previous value ended.
        const int line = LineAt(lines, in.tellg());
        if (!(in >> word))
            break;
        const Where here{file, line};
        // Turret is handled ahead of the registry lookup because it is followed by the name of
        // another archetype file.
        if (word == "Turret")
        {
            std::string turret;
            if (!(in >> turret))
                Add(here, "Turret names no archetype file");
            else
                CheckArchetype(turret, here);
            continue;
        }
        int typeId = 0;
        ComponentRegistry::Creator creator = nullptr;
        bool serialize = false;
        if (!ComponentRegistry::Find(word, typeId, creator, serialize))
        {
            // Only the one word is skipped, so values after an unknown keyword are tried as
            // keywords in turn: "Foo 3 4" gives three problems.
            Add(here, "\"" + word + "\" is not a component keyword; the game skips it");
            continue;
        }
        const std::streamoff fields = in.tellg();
        if (serialize)
        {
            // The component's own reader decides how many values it takes.
            std::unique_ptr<GameObjectComponent> component(creator());
            component->Serialize(in);
            // A failed stream yields no further words, so the rest of the file goes unchecked
            // until this value is corrected.
            if (in.fail())
            {
                Add(here, word + " has missing or non-numeric values; the game stops reading the "
                                 "file here");
                break;
            }
        }
        // A separate stream rereads the words right after the keyword. This gets at the file names
        // the component has already consumed without moving the main stream from where its reader
        // left it.
        std::istringstream values(text.substr(size_t(fields)));
        std::string first, second;
        values >> first >> second;
        if (word == "Sprite")
        {
            CheckTexture(first, here);
            // A second word of "0" is accepted without a lookup.
            if (second != "0" && !animations.count(second))
                Add(here,
                    "animation \"" + second + "\" is not one of the animations the game loads");
        }
        else if (word == "ScriptComponent")
        {
            CheckScript(first, here);
        }
        else if (word == "Script")
        {
            CheckTimeline(first, here);
        }
    }
}

// Membership in the engine's texture table is tested first and the disk second, so one reference
// gives at most one problem.
void ContentChecker::CheckTexture(const std::string& path, const Where& where)
{
    if (!Graphics::IsTextureFile(path))
        Add(where, "texture \"" + path + "\" is not one of the textures the game loads");
    else if (!Exists(path))
        Add(where, "texture file \"" + path + "\" is missing");
}

void ContentChecker::CheckScript(const std::string& path, const Where& where)
{
    const char* const* end = Scripting::scriptFiles + Scripting::scriptFileCount;
    // The search compares a std::string with each entry, so it matches on the characters and not
    // on the pointers.
    if (std::find(Scripting::scriptFiles, end, path) == end)
        Add(where, "script \"" + path + "\" is not one of the " +
                       std::to_string(Scripting::scriptFileCount) + " scripts the game loads");
}

void ContentChecker::CheckScriptFile(const std::string& path)
{
    if (!Exists(path))
    {
        Add({path, 0}, "the game loads this script, but it is missing");
        return;
    }
    const ScriptInspector::Report report = ScriptInspector::Inspect(path);
    // The calls are looked at only when the script parses; a syntax error is the single problem
    // reported for it.
    if (!report.syntaxError.empty())
    {
        Add({path, report.syntaxLine}, report.syntaxError);
        return;
    }
    for (const ScriptInspector::Call& call : report.calls)
    {
        const Where here{path, call.line};
        if (!call.known)
        {
            Add(here, "calls \"" + call.name +
                          "\", which is neither an engine function, a library function nor "
                          "defined in the script");
            continue;
        }
        // A negative result means there is no fixed argument count to hold the call to.
        const int wanted = EngineFunctions::Arguments(call.name);
        if (wanted >= 0 && call.arguments != wanted)
            Add(here, call.name + " takes " + std::to_string(wanted) + " argument" +
                          (wanted == 1 ? "" : "s") + ", given " + std::to_string(call.arguments));
        // An index past the recorded strings gives an empty string, and the tests below skip empty
        // ones. A Shoot call with four strings therefore has neither entry 4 nor entry 5 checked,
        // and no false problem arises.
        auto text = [&call](size_t index)
        { return index < call.strings.size() ? call.strings[index] : std::string(); };
        // The file names scripts pass: a shot's script and archetype, a sprite's texture.
        if (call.name == "Shoot" || call.name == "ShootAtShip")
        {
            if (!text(4).empty())
                CheckScript(text(4), here);
            if (!text(5).empty())
                CheckArchetype(text(5), here);
        }
        else if (call.name == "ChangeSprite" && !text(0).empty())
        {
            CheckTexture(text(0), here);
        }
    }
}

void ContentChecker::CheckTimeline(const std::string& path, const Where& where)
{
    // Tested before the seen set, so that each Script lacking a file name is reported at its own
    // line and not just the first.
    if (path.empty())
    {
        Add(where, "Script names no timeline file");
        return;
    }
    // A timeline shared by several archetypes is parsed once, and if it is missing the first
    // reference carries the problem.
    if (!timelinesSeen.insert(path).second)
        return;
    DataTree tree;
    if (!tree.ParseFile(path))
    {
        Add(where, "timeline \"" + path + "\" does not exist");
        return;
    }
    DataNode* level = tree.Level();
    if (!level)
    {
        Add({path, 0}, "the timeline holds no level element");
        return;
    }
    // An event: its counter, its condition, then entries of a Done flag and commands.
    for (DataNode* event : level->children)
    {
        if (event->childCount < 2 || !event->FindChild("Condition"))
            Add({path, event->line},
                "event \"" + event->name + "\" lacks its counter or Condition");
        // Children 0 and 1 are the counter and the Condition, so entries start at 2. An event with
        // fewer children was reported above and simply has no entries to visit.
        for (int i = 2; i < event->childCount; ++i)
        {
            DataNode* entry = event->children[size_t(i)];
            if (!entry->FindChild("Done"))
                Add({path, entry->line}, "entry \"" + entry->name + "\" has no Done element");
            // Child 0 is the place of the Done flag and is passed over whether or not Done was
            // found.
            for (int c = 1; c < entry->childCount; ++c)
            {
                DataNode* command = entry->children[size_t(c)];
                const int kind = LevelScript::CommandOf(command->name);
                if (kind < 0)
                    Add({path, command->line},
                        "\"" + command->name + "\" is not a timeline command; the game skips it");
                else if (kind == LevelScript::SpawnCommand)
                    CheckSpawn(path, command);
                else if (kind == LevelScript::ChangeLevelCommand)
                {
                    // Without a Level child there is no line of its own to point at, so the
                    // problem falls back on the line of the command.
                    DataNode* target = command->FindChild("Level");
                    std::string value = target ? target->Value() : std::string();
                    if (LevelScript::ChangeLevelTarget(value) < 0)
                        Add({path, target ? target->line : command->line},
                            "ChangeLevel to \"" + value + "\" goes nowhere");
                }
            }
        }
    }
}

// Each child of a spawn command is named after the kind to spawn, and SpawnTable translates that
// into an archetype file. The archetype is checked with the timeline's line as its origin. Among
// the settings below a kind only Script and Sprite name files, as far as this check goes; others
// pass unexamined.
void ContentChecker::CheckSpawn(const std::string& file, DataNode* spawn)
{
    for (DataNode* kind : spawn->children)
    {
        const Where here{file, kind->line};
        const std::string archetype = SpawnTable::FileOf(kind->name);
        if (archetype.empty())
        {
            Add(here, "\"" + kind->name + "\" is not a kind the game spawns");
            continue;
        }
        CheckArchetype(archetype, here);
        for (DataNode* setting : kind->children)
        {
            const Where at{file, setting->line};
            if (setting->name == "Script")
                CheckScript(setting->Value(), at);
            else if (setting->name == "Sprite")
                CheckTexture(setting->Value(), at);
        }
    }
}

// Walks the file as pairs, with a lone 4 as the exception. For "1 A.txt 4 2 B.txt" index 0 checks
// A.txt as entries, index 2 is the lone 4, and index 3 checks B.txt as decorations.
void ContentChecker::CheckMenuFile(const std::string& file)
{
    bool opened = false;
    const std::vector<Word> words = Words(ReadFile(file, opened));
    if (!opened)
    {
        Add({file, 0}, "the main menu opens this file by name, but it is missing");
        return;
    }
    // Records of KIND FILE: 1 an entry list, 2 decorations, 3 a button list; a 4 alone marks
    // a settings screen.
    static const char* const kinds[] = {"entries", "decorations", "buttons"};
    constexpr int settingsKind = 4;
    size_t i = 0;
    while (i < words.size())
    {
        const Where here{file, words[i].line};
        // A word that is not a number becomes 0, which falls outside 1 to 3 and is reported as an
        // unknown kind.
        const int kind = IsInteger(words[i].text) ? std::atoi(words[i].text.c_str()) : 0;
        if (kind == settingsKind)
        {
            ++i;
            continue;
        }
        if (i + 1 >= words.size())
            break;
        if (kind < 1 || kind > 3)
            Add(here, "\"" + words[i].text + "\" is not a record kind (1, 2, 3 or 4)");
        else
            CheckMenuList(kinds[kind - 1], words[i + 1].text, {file, words[i + 1].line}, 0);
        // An unknown kind also uses up two words, so the pairs that follow keep their step.
        i += 2;
    }
}

// Checks one file whose layout is set by kind, and recurses into the files it names. The words are
// taken strictly in order through the small readers below, so adding, dropping or reordering a
// read shifts the meaning of everything after it.
void ContentChecker::CheckMenuList(const std::string& kind, const std::string& file,
                                   const Where& where, int depth)
{
    if (depth > MenuLoader::maxDepth)
    {
        Add(where, "menu files name each other in a loop");
        return;
    }
    // The kind is part of the key because one file may be named as two kinds, and each layout then
    // needs its own walk.
    if (!menuFilesSeen.insert(kind + ":" + file).second)
        return;
    bool opened = false;
    const std::vector<Word> words = Words(ReadFile(file, opened));
    if (!opened)
    {
        Add(where, "menu file \"" + file + "\" does not exist");
        return;
    }
    size_t at = 0;
    bool truncated = false;
    // Running out of words sets truncated and returns null, which the readers below tolerate. A
    // record can thus be read to its end without a bounds test at each step.
    auto next = [&]() -> const Word*
    {
        if (at < words.size())
            return &words[at++];
        truncated = true;
        return nullptr;
    };
    // Past the end this gives 0, so optional parts are not followed. A malformed word is reported
    // but still consumed, with atoi's value for it: "abc" counts as 0 and "2x" as 2.
    auto number = [&]() -> int
    {
        const Word* word = next();
        if (!word)
            return 0;
        if (!IsInteger(word->text))
            Add({file, word->line}, "\"" + word->text + "\" should be a whole number");
        return std::atoi(word->text.c_str());
    };
    auto image = [&]()
    {
        if (const Word* word = next())
            CheckArchetype(word->text, {file, word->line});
    };
    // The problem location is the word that names the file, and the depth grows by one for each
    // file entered.
    auto sub = [&](const char* subKind)
    {
        if (const Word* word = next())
            CheckMenuList(subKind, word->text, {file, word->line}, depth + 1);
    };

    // A selector has no leading count: it is one image and one button list.
    if (kind == "selector")
    {
        image();
        sub("buttons");
        return;
    }
    const int count = number();
    // Stopping on truncated keeps a huge count in a short file from looping on long after the
    // words are gone.
    for (int i = 0; i < count && !truncated; ++i)
    {
        // A nonzero flag is directly followed by a file name, a zero by the next flag. In
        // "Logo.txt Top 0 0 5 0 1 B.txt 0 1 2" the 5 is the high score number, the 1 after the
        // next 0 announces the button list B.txt, the following 0 means no selector, and 1 and 2
        // are visible and action.
        if (kind == "entries")
        {
            image();
            next(); // Top, Mid or Bot
            if (number())
                sub("scroll views");
            if (number())
                sub("entries");
            number(); // high scores, from HighScores.txt
            if (number())
                sub("sliders");
            if (number())
                sub("buttons");
            if (number())
                sub("selector");
            number(); // visible
            number(); // action
        }
        else if (kind == "decorations")
        {
            image();
            number();
        }
        else if (kind == "scroll views")
        {
            image();
            number();
            number();
        }
        else if (kind == "sliders")
        {
            image();
            number();
            sub("buttons");
        }
        else if (kind == "buttons")
        {
            // The type decides what follows: a slider or selector button has just a file name,
            // while the others have an image, a second image for the full-screen toggle, and two
            // numbers.
            const int type = number();
            if (type == MenuButton::VolumeSlider)
                sub("sliders");
            else if (type == MenuButton::ResolutionSelector)
                sub("selector");
            else
            {
                image();
                if (type == MenuButton::FullScreenToggle)
                    image();
                number();
                number();
            }
        }
    }
    // Reported at the last word, where the text stops short; an empty file has no such line and
    // gets 0.
    if (truncated)
        Add({file, words.empty() ? 0 : words.back().line},
            "the file ends before its " + std::to_string(count) + " " + kind + " are complete");
}

void ContentChecker::CheckRemainingArchetypes()
{
    // Objects the rules create by name (shots, pick-ups, wormholes) are archetypes at the top
    // of the folder that nothing above names: check every file that reads as one.
    std::vector<std::string> files;
    std::error_code error;
    // Only the top level is listed. The bare file name is kept, without the iterator's "./", so
    // that it compares equal to the names already in archetypesSeen.
    for (const fs::directory_entry& entry : fs::directory_iterator(".", error))
        if (entry.is_regular_file(error) && entry.path().extension() == ".txt")
            files.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting makes the report come out the same on each run.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files)
    {
        // Tested inside the loop because CheckArchetype may mark later files of this list through
        // their turrets.
        if (archetypesSeen.count(file))
            continue;
        std::ifstream in(file);
        std::string first;
        int typeId = 0;
        ComponentRegistry::Creator creator = nullptr;
        bool serialize = false;
        // The first word decides: a file that starts with neither Turret nor a registered keyword,
        // such as a menu file, is left alone.
        if ((in >> first) &&
            (first == "Turret" || ComponentRegistry::Find(first, typeId, creator, serialize)))
            CheckArchetype(file, {"", 0});
    }
}

} // namespace Frame
