-- Scout drone: the mirror of DroneA, starting its zig-zag to the left.
local t = counter
local leg = math.floor(t / 0.8)
if math.fmod(leg, 2) == 0 then
  SetXVelocity(-150)
else
  SetXVelocity(150)
end
SetYVelocity(-150)
if t > 1.2 and t < 1.25 then
  ShootAtShip(-8, -14, 0.08, 170, "LuaScripts/Empty.lua", "EnemyBullet.txt", 8, 0)
  ShootAtShip(8, -14, -0.08, 170, "LuaScripts/Empty.lua", "EnemyBullet.txt", 8, 0)
  ResetShot()
end
if t > 6 then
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
