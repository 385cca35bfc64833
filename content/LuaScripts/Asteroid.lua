-- Drifting rock on the human side: tumbles slowly down; can be shot apart.
local t = counter
SetYVelocity(-70)
SetXVelocity(18 * math.sin(0.8 * t))
Rotate(1.4)
if t > 14 then
  Destroy()
end

if not Death then
  function Death()
    DropPowerUp()
    -- a white flash, a fast ring and the debris (the body's own burst) by size
    EmitParticles(3, 36, 0, 0, 0.3, 0.16, 1, 1, 1, 1)
    EmitParticles(24, 5, 0, 0, 3.5, 0.35, 1, 0.85, 0.5, 1)
    Destroy()
  end
end
