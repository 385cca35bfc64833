-- Fading things. A gas puff (the biological cannon's) drifts, slows and fades out over
-- about 1.6 seconds. A fallen boss's wreck (TIMER 777 for the battleship, 778 for the
-- dragon, set by the boss's Death) sinks and shakes while explosions run over its hull for
-- two seconds, darkening it, then goes in a last flash, a ring and its debris.
local t = counter
if timer == 777 or timer == 778 then
  local r, g, b = 1, 0.6, 0.2
  if timer == 778 then
    r, g, b = 1, 0.35, 0.85
  end
  SetXVelocity(40 * math.sin(t * 40))
  ChangeColor(-0.004, -0.006, -0.006, 0)
  if math.fmod(t, 0.12) < 0.016 then
    local ox, oy = 75 * math.sin(t * 37), 60 * math.cos(t * 23)
    EmitParticles(40, 20, ox, oy, 4, 0.7, r, g, b, 1)
    EmitParticles(3, 60, ox, oy, 0.4, 0.18, 1, 1, 1, 1)
  end
  if t > 2 then
    EmitParticles(8, 130, 0, 0, 0.6, 0.3, 1, 1, 1, 1)
    EmitParticles(120, 7, 0, 0, 10, 0.45, 1, 0.95, 0.7, 1)
    EmitParticles(160, 26, 0, 0, 6, 1.4, r, g, b, 1)
    Destroy()
  end
else
  Accelerate(-0.01)
  ChangeColor(0, 0, 0, -0.012)
  if t > 1.6 then
    Destroy()
  end
end

if not Death then
  function Death()
    Destroy()
  end
end
