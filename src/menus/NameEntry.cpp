/*
 * Edits a name from the presses of one pass and draws the prompt around it. Start empties the
 * name, then Step is called once per pass until it returns something other than Typing; the caller
 * reads the result from `name`. Within a pass typed characters come first, then the two endings,
 * then erasing and the pad's letter changes, and that order settles what several presses at once
 * do.
 */
#include "menus/NameEntry.h"

#include "menus/HighScoreTable.h"
#include "menus/MenuInput.h"
#include "menus/MenuText.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/PadState.h"

namespace Frame
{

namespace
{

struct KeyChar
{
    int key;
    char letter;
};

constexpr KeyChar typed[] = {
    {DIK_A, 'A'}, {DIK_B, 'B'}, {DIK_C, 'C'}, {DIK_D, 'D'}, {DIK_E, 'E'}, {DIK_F, 'F'},
    {DIK_G, 'G'}, {DIK_H, 'H'}, {DIK_I, 'I'}, {DIK_J, 'J'}, {DIK_K, 'K'}, {DIK_L, 'L'},
    {DIK_M, 'M'}, {DIK_N, 'N'}, {DIK_O, 'O'}, {DIK_P, 'P'}, {DIK_Q, 'Q'}, {DIK_R, 'R'},
    {DIK_S, 'S'}, {DIK_T, 'T'}, {DIK_U, 'U'}, {DIK_V, 'V'}, {DIK_W, 'W'}, {DIK_X, 'X'},
    {DIK_Y, 'Y'}, {DIK_Z, 'Z'}, {DIK_1, '1'}, {DIK_2, '2'}, {DIK_3, '3'}, {DIK_4, '4'},
    {DIK_5, '5'}, {DIK_6, '6'}, {DIK_7, '7'}, {DIK_8, '8'}, {DIK_9, '9'}, {DIK_0, '0'},
};

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Leaves out the terminating zero, which must not turn up as a letter.
constexpr int alphabetSize = int(sizeof alphabet) - 1;

char Cycle(char letter, int step)
{
    int at = 0;
    while (at < alphabetSize && alphabet[at] != letter)
        ++at;
    // Adding the size keeps the sum from going negative: a step of -1 from 'A' gives (0 - 1 + 36)
    // % 36 = 35, which is '9', and a step of 1 from '9' comes back to 'A'.
    return alphabet[(at + step + alphabetSize) % alphabetSize];
}

} // namespace

void NameEntry::Start(int newScore)
{
    score = newScore;
    name.clear();
}

NameEntry::Result NameEntry::Step()
{
    if (gInput)
        for (const KeyChar& k : typed)
            if (gInput->IsKeyTriggered(k.key) && name.size() < HighScoreTable::maxName)
                name += k.letter;
    // Tested after the typed keys, so a letter pressed in the same pass is still part of the kept
    // name. Keeping also wins over Escape.
    if (MenuInput::PadPressed(PAD_A))
        return Result::Kept;
    if (gInput && gInput->IsKeyTriggered(DIK_ESCAPE))
        return Result::Skipped;
    // Backspace stands for B among the menu keys; here it only takes a letter back.
    const bool erase =
        (gInput && gInput->IsKeyTriggered(DIK_BACK)) || MenuInput::PadPressed(PAD_DPAD_LEFT);
    // Must come before the test for B, or Backspace would leave the prompt. On an empty name it
    // does nothing.
    if (erase)
    {
        if (!name.empty())
            name.pop_back();
    }
    else if (MenuInput::PadPressed(PAD_B))
        return Result::Skipped;
    // The new letter is already last when up and down are read, so right and up together add a
    // 'B'.
    if (MenuInput::PadPressed(PAD_DPAD_RIGHT) && name.size() < HighScoreTable::maxName)
        name += 'A';
    if (!name.empty() && MenuInput::PadPressed(PAD_DPAD_UP))
        name.back() = Cycle(name.back(), 1);
    if (!name.empty() && MenuInput::PadPressed(PAD_DPAD_DOWN))
        name.back() = Cycle(name.back(), -1);
    return Result::Typing;
}

void NameEntry::Draw() const
{
    MenuText::Centred("NEW HIGH SCORE: " + std::to_string(score), 0.0f, 80.0f);
    MenuText::Centred("ENTER YOUR NAME", 0.0f, 40.0f);
    // The underscore marks where the next letter goes; it is drawn only and never stored.
    MenuText::Centred(name + "_", 0.0f, 0.0f);
    MenuText::Centred("Return keeps it, Escape skips", 0.0f, -60.0f);
    MenuText::Centred("Pad: up/down letter, right adds, left removes, A keeps, B skips", 0.0f,
                      -90.0f);
}

} // namespace Frame
