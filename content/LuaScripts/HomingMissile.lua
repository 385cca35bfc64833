-- Missile that turns toward the ship for its first 2.4 seconds, then flies straight.
-- The art points its nose along -y, so the sprite is turned a quarter turn past the heading.
local t = counter
if t < 2.4 then
  AccelerateToShip(0.022)
  Rotate(98.17477)
end
SetVelocity(145)
if t > 9 then
  Destroy()
end

if not Death then
  function Death()
    Destroy()
  end
end
