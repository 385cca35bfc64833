-- Wormhole a boss opens when it changes phase. The engine places it low on the field, in
-- the ship's lane, so on its first pass it leaps 500 units up, above the boss, where it
-- marks the change without carrying the ship off; it holds for four seconds, then shrinks
-- away (it is gone once it is under a unit wide).
local t = counter
if t < 0.02 then
  SetYVelocity(31250) -- 500 units in this pass
  SetXVelocity(0)
else
  SetXVelocity(0)
  SetYVelocity(0)
  if t < 4 then
    if math.fmod(t, 0.25) < 0.02 then
      WormHoleParticles(8, 14, 60, 1, 0.8, 0.5, 1, 0.8, 0.6, 1, 0.6, 0)
    end
  else
    Scale(0.9)
  end
end

if not Death then
  function Death()
    Destroy()
  end
end
