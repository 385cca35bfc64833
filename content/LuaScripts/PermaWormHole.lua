-- Wormhole a fallen boss leaves: the way on to the other side. The engine places it in the
-- ship's lane, so on its first pass it leaps 380 units up; it shows itself there for three
-- seconds, then sweeps down the field once at 100 units a second (fast enough that a ship
-- it carries across is clear of it before it could cross back) and leaves at the bottom.
local t = counter
SetXVelocity(0)
if t < 0.02 then
  SetYVelocity(23750) -- 380 units in this pass
elseif t < 3 then
  SetYVelocity(12 * math.cos(2 * t))
else
  SetYVelocity(-100)
end
if math.fmod(t, 0.25) < 0.02 then
  WormHoleParticles(10, 16, 60, 1, 1, 0.9, 0.5, 0.8, 0.6, 1, 1, 0)
end
if t > 10 then
  Destroy()
end

if not Death then
  function Death()
    Destroy()
  end
end
