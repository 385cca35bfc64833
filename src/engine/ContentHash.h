#pragma once

#include <cstdint>
#include <string>

namespace Frame
{

// The identity of the content that play depends on: archetypes, states, timelines, menus,
// animations and scripts. Images, sounds, music, effects and fonts are left out: they change
// how a run looks and sounds, not what happens in it.
class ContentHash
{
public:
    // Hashes every such file under the folder, by path and bytes; 0 when it cannot be read.
    static uint64_t Of(const std::string& folder);
    // The working directory's hash, worked out on first use and then kept.
    static uint64_t Current();
    // Whether a file (a path relative to the content folder) is part of the identity.
    static bool AffectsPlay(const std::string& relativePath);
};

} // namespace Frame
