-- Flies out, brakes to a halt, hangs for a moment, then re-aims at the ship and comes in.
-- The pause telegraphs the second leg, so the ship gets time to move.
local t = counter
if t > 0.55 and t < 1.3 then
  SetXVelocity(0)
  SetYVelocity(0)
elseif t >= 1.3 then
  if t < 1.36 then
    for i = 1, 64 do
      AccelerateToShip(0.05)
    end
  end
  SetVelocity(165)
end
if t > 9 then
  Destroy()
end

if not Death then
  function Death()
    Destroy()
  end
end
