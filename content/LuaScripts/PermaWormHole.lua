-- Wormhole left by a fallen boss: stays open for the rest of the level, bobbing gently.
local t = counter
SetXVelocity(0)
SetYVelocity(14 * math.cos(0.8 * t))
if math.fmod(t, 0.25) < 0.02 then
  WormHoleParticles(10, 16, 60, 1, 1, 0.9, 0.5, 0.8, 0.6, 1, 1, 0)
end

function Death()
  Destroy()
end
