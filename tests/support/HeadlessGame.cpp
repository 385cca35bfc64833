/*
 * Starts a seeded game with one headless platform object passed for both platform arguments, and
 * empties the factory before shutdown.
 */
#include "HeadlessGame.h"

#include "app/GameConfig.h"
#include "app/GameSetup.h"
#include "engine/ContentFaults.h"
#include "objects/GameObjectFactory.h"

#include <string>

namespace Frame
{
namespace Testing
{

bool HeadlessGame::Start(unsigned seed)
{
    GameConfig config;
    config.seeded = true;
    config.seed = seed;
    std::string error;
    started = GameSetup::Start(&platform, &platform, config, error);
    ContentFaults::Clear();
    return started;
}

HeadlessGame::~HeadlessGame()
{
    if (!started)
        return;
    // DestroyAll alone leaves the deleting to the factory's update, so a zero-length one runs
    // before Shutdown.
    gFactory->DestroyAll();
    gFactory->Update(0.0f);
    GameSetup::Shutdown();
}

void HeadlessGame::Flush()
{
    gFactory->Update(0.0f);
}

} // namespace Testing
} // namespace Frame
