-- Dreadnought, pattern D: a beam that swings across the field after a glowing warning.
-- Comes down to the upper field, holds for about 15 seconds, then sinks away.
local t = counter
if t < 2.6 then
  SetYVelocity(-70)
elseif t < 18 then
  SetYVelocity(0)
else
  SetYVelocity(-70)
end

local firing = false
if t > 3 and t < 18 then
  local p = math.fmod(t - 3, 6)
  if p < 1.5 then
    if math.fmod(p, 0.1) < 0.02 then
      EmitParticles(6, 14, 0, -70, 1, 0.4, 1, 0.4, 0.2, 1)
    end
  elseif p < 4 then
    firing = true
    ShootLaser(370, 0, -1.5708 + 0.3 * math.sin(1.2 * (p - 1.5)))
  end
end
if not firing then
  StopLaser()
end
if t > 28 then
  StopLaser()
  Destroy()
end

if not Death then
  function Death()
    StopLaser()
    DropPowerUp()
    Destroy()
  end
end
