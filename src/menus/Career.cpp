#include "menus/Career.h"

#include "levels/GameStateManager.h"

namespace Frame
{

namespace
{
bool IsLevel(int state)
{
    return state >= GameState::Level1 && state <= GameState::Level5;
}
} // namespace

void Career::StartCampaign()
{
    kind = Kind::Campaign;
    banked = levelScore = lastLevel = 0;
    levelBanked = finished = false;
}

void Career::StartPractice()
{
    kind = Kind::Practice;
    banked = levelScore = lastLevel = 0;
    levelBanked = finished = false;
}

void Career::Observe(int state, int shipScore)
{
    const int before = state_;
    state_ = state;
    if (state != before && kind != Kind::None)
        Change(before, state);
    if (IsLevel(state) && shipScore >= 0)
        levelScore = shipScore;
}

void Career::Change(int before, int state)
{
    if (IsLevel(state))
    {
        // A new level, a retry or a restart: its score starts again from nothing.
        levelScore = 0;
        levelBanked = false;
        lastLevel = state;
    }
    else if (state == GameState::WinScreen && IsLevel(before))
    {
        banked += levelScore;
        levelBanked = true;
    }
    else if (state == GameState::MainMenu)
    {
        // Death screen exit, after the last level, or leaving mid-run: the run is over. A
        // death keeps its level's score in the total; a level left through the pause menu
        // does not.
        const bool fromDeath = before == GameState::Dead;
        finishedTotal = fromDeath ? RunTotal() : banked;
        finished = kind == Kind::Campaign;
        kind = Kind::None;
        banked = levelScore = 0;
        levelBanked = false;
    }
}

} // namespace Frame
