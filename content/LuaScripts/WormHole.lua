-- Level wormhole: sinks slowly down the field, open on both sides, trailing a swirl.
local t = counter
SetYVelocity(-35)
SetXVelocity(12 * math.sin(0.9 * t))
if math.fmod(t, 0.3) < 0.02 then
  WormHoleParticles(8, 14, 60, 1, 0.5, 0.7, 1, 0.8, 1, 1, 1, 0)
end
if t > 24 then
  Destroy()
end

function Death()
  Destroy()
end
