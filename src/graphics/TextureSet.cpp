/*
 * Keeps the device textures by path and answers questions about the fixed list of image paths.
 * Load asks the device for a texture and files it in byPath, where Get finds it; sprites hold
 * plain pointers to the same textures, so a reload moves them before the old texture goes.
 * ReleaseAll hands the textures back without touching any sprite, so pointers to them must not be
 * used afterwards. The device passed to Load and ReleaseAll has to be the one that made the
 * textures already held.
 */
#include "graphics/TextureSet.h"

#include "engine/ContentFaults.h"
#include "graphics/IDrawDevice.h"
#include "graphics/Sprite.h"

namespace Frame
{

namespace
{
// Each row ends at its first nullptr, which is how IsListed finds the end; slots left over in a
// row are null as well. With 40 slots a row can take at most 39 paths, and the longest one here
// has 38.
const char* const textureGroups[][40] = {
    {"Assets/MasterShip_SpriteSheet.png",
     "Assets/PlayerBullet.png",
     "Assets/SpaceEnemyBullet.png",
     "Assets/Missile.png",
     "Assets/AlienBullet.png",
     "Assets/LandMine.png",
     "Assets/Square.png",
     "Assets/particle.png",
     "Assets/Fighter.png",
     "Assets/Corvette.png",
     "Assets/Frigate.png",
     "Assets/LandMiner.png",
     "Assets/Scout.png",
     "Assets/Goliath.png",
     "Assets/Scarab.png",
     "Assets/Stalker.png",
     "Assets/Destroyer.png",
     "Assets/BiologicalCannon.png",
     "Assets/HeadCrab2.png",
     "Assets/DestroyerTurret.png",
     nullptr},
    {"Assets/OneUpPowerUp.png", "Assets/LifeRegenPowerUp.png", "Assets/ShieldPowerUp.png",
     "Assets/RateOfFirePowerUp.png", "Assets/StraightShotPowerUp.png", "Assets/SinePowerUp.png",
     "Assets/RagePowerUp.png", "Assets/Bomb.png", "Assets/Sheildsup_SpriteSheet.png",
     "Assets/Wormhole.png", "Assets/AlienWormhole.png", "Assets/Laser.png",
     "Assets/ShieldBubble.png", "Assets/RageBubble.png", "Assets/HumanBossOne.png",
     "Assets/DragonBoss.png", "Assets/DragonBossCharge.png", "Assets/Dreadnought.png", nullptr},
    {"Assets/HUD/HUD.png", "Assets/HUD/PauseScreenControls.png", "Assets/HUD/BossHealth.png",
     "Assets/HUD/Warning.png", "Assets/HUD/Escape.png", "Assets/HUD/HealthDamageGlow.png",
     "Assets/HUD/Lives.png", "Assets/HUD/ShieldBar.png", "Assets/HUD/Bombs0.png",
     "Assets/HUD/bombs1.png", "Assets/HUD/Bombs2.png", "Assets/HUD/Bombs3.png",
     "Assets/HUD/HostilesDetected.png", "Assets/HUD/WarpBar.png", nullptr},
    {"Assets/SpaceBackground.png", "Assets/SpaceBackground_Layer2.png",
     "Assets/SpaceBackground_Layer3.png", "Assets/SpaceBackground2.png",
     "Assets/SpaceBackground3.png", "Assets/AlienBackground.png", nullptr},
    {"Assets/AlienBackground_Layer2.png", "Assets/AlienBackground_Layer3.png",
     "Assets/DeadBackGround.png", "Assets/AlienBackground2.png", "Assets/AlienBackground3.png",
     "Assets/WinScreen.png", nullptr},
    {"Assets/MarrowbyLogo.png",
     "Assets/KestruneLogo.png",
     "Assets/MENUItems/xboxSplash.png",
     "Assets/MENUItems/MenuBackgroundCropped.png",
     "Assets/MENUItems/LEVELSELECTButton.png",
     "Assets/MENUItems/MenuExample.jpg",
     "Assets/MENUItems/Tutorial.png",
     "Assets/MENUItems/LevelSelectButton.png",
     "Assets/MENUItems/CreditButton.png",
     "Assets/MENUItems/ExitButton.png",
     "Assets/MENUItems/StartButton.png",
     "Assets/MENUItems/SelectionBar.png",
     "Assets/MENUItems/Tutorial.png",
     "Assets/MENUItems/CreditList.png",
     "Assets/MENUItems/LevelOneButton.png",
     "Assets/MENUItems/LevelTwoButton.png",
     "Assets/MENUItems/LevelThreeButton.png",
     "Assets/MENUItems/LevelFourButton.png",
     "Assets/MENUItems/LevelFiveButton.png",
     "Assets/MENUItems/HSBackGround.png",
     "Assets/MENUItems/SoundBar.png",
     "Assets/MENUItems/HighScores.png",
     "Assets/MENUItems/Settings.png",
     "Assets/MENUItems/ApplyButton.png",
     "Assets/MENUItems/QuitButtonPause.png",
     "Assets/MENUItems/RestartButton.png",
     "Assets/MENUItems/ReturnButtonPause.png",
     "Assets/MENUItems/PausedButton.png",
     "Assets/MENUItems/StartScreen.png",
     "Assets/MENUItems/Cursor.png",
     "Assets/MENUItems/ArrowButtonRight.png",
     "Assets/MENUItems/ArrowButtonLeft.png",
     "Assets/MENUItems/SFX.png",
     "Assets/MENUItems/Music.png",
     "Assets/MENUItems/Resolution.png",
     "Assets/MENUItems/FullScreen_Exit.png",
     "Assets/MENUItems/Options_Bar.png",
     "Assets/MENUItems/FullScreen_On.png",
     nullptr},
    {"Assets/Potato.png", "Assets/Scorpion.png", nullptr},
};
} // namespace

// The new texture is made before the old one is given up, so when the image fails to load, the
// entry and the sprites using it stay as they were.
void TextureSet::Load(IDrawDevice* device, const std::string& path,
                      const std::list<Sprite*>& sprites)
{
    if (!device)
        return;
    Texture* texture = device->CreateTextureFromFile(path, colorKey);
    if (!texture)
    {
        ContentFaults::Report(path, "cannot load the image");
        return;
    }
    auto found = byPath.find(path);
    if (found != byPath.end())
    {
        // Sprites may still point at the old texture: move them over before releasing it.
        for (Sprite* sprite : sprites)
            if (sprite->texture == found->second)
                sprite->texture = texture;
        device->ReleaseTexture(found->second);
        found->second = texture;
    }
    else
        byPath.emplace(path, texture);
}

// Lookup is by exact, case-sensitive text: the list spells "Assets/HUD/bombs1.png" with a small b,
// so asking for "Assets/HUD/Bombs1.png" gives null even after that image was loaded.
Texture* TextureSet::Get(const std::string& path) const
{
    auto found = byPath.find(path);
    return found == byPath.end() ? nullptr : found->second;
}

void TextureSet::ReleaseAll(IDrawDevice* device)
{
    // With a null device the entries are only forgotten, and nothing is released.
    for (auto& entry : byPath)
        if (device)
            device->ReleaseTexture(entry.second);
    byPath.clear();
}

int TextureSet::GroupCount()
{
    return int(sizeof(textureGroups) / sizeof(textureGroups[0]));
}

// The index is not checked: it must lie in 0 to GroupCount() - 1, which is 0 to 6 with the seven
// rows above.
const char* const* TextureSet::Group(int group)
{
    return textureGroups[group];
}

bool TextureSet::IsListed(const std::string& path)
{
    // The paths are compared by content, one by one through each row up to its null, so letter
    // case counts here too.
    for (const auto& group : textureGroups)
        for (int i = 0; group[i]; ++i)
            if (path == group[i])
                return true;
    return false;
}

} // namespace Frame
