-- Rift torn open at the top edge: drifts down and sideways across the field.
local t = counter
SetYVelocity(-45)
SetXVelocity(30 * math.cos(0.5 * t))
if math.fmod(t, 0.3) < 0.02 then
  WormHoleParticles(8, 14, 60, 1, 0.5, 0.7, 1, 0.8, 1, 1, 1, 0)
end
if t > 16 then
  Destroy()
end

function Death()
  Destroy()
end
