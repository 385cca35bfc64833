-- Rift torn open at the top edge: drifts down and sideways, then speeds up through the
-- ship's lane so that a ship it carries across cannot be thrown straight back.
local t = counter
if t < 8 then
  SetYVelocity(-45)
else
  SetYVelocity(-120)
end
SetXVelocity(30 * math.cos(0.5 * t))
if math.fmod(t, 0.3) < 0.02 then
  WormHoleParticles(8, 14, 60, 1, 0.5, 0.7, 1, 0.8, 1, 1, 1, 0)
end
if t > 13 then
  Destroy()
end

if not Death then
  function Death()
    Destroy()
  end
end
