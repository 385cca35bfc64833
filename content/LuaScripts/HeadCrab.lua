-- Head crab: creeps toward the ship and latches on when it touches it on the alien side,
-- draining its health until it is shot off. It never rams.
local t = counter
if Latch() then
  SetXVelocity(0)
  SetYVelocity(0)
else
  AccelerateToShip(0.06)
  Rotate(98.17477)
  SetVelocity(105)
end
if t > 14 then
  Destroy()
end

if not Death then
  function Death()
    DropPowerUp()
    -- a white flash, a fast ring and the debris (the body's own burst) by size
    EmitParticles(3, 36, 0, 0, 0.3, 0.16, 1, 1, 1, 1)
    EmitParticles(24, 5, 0, 0, 3.5, 0.35, 0.75, 1, 0.6, 1)
    Destroy()
  end
end
