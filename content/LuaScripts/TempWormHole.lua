-- Short-lived wormhole left when a boss changes phase: holds for six seconds, then
-- collapses (it is gone once it has shrunk below a unit).
local t = counter
SetXVelocity(0)
SetYVelocity(0)
if t < 6 then
  if math.fmod(t, 0.25) < 0.02 then
    WormHoleParticles(8, 14, 60, 1, 0.8, 0.5, 1, 0.8, 0.6, 1, 0.6, 0)
  end
else
  Scale(0.94)
end

function Death()
  Destroy()
end
