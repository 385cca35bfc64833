-- Human fighter: dives down the screen with a lazy sway and snaps an aimed shot every 1.8 s.
local t = counter
SetYVelocity(-105)
SetXVelocity(45 * math.cos(t * 1.7))
if t > 0.9 and math.fmod(t, 1.8) < 0.05 then
  ShootAtShip(0, -22, 0, 150, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
  ResetShot()
end
if t > 7.5 then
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
