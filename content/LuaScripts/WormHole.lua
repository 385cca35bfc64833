-- Level wormhole: enters at the top and sinks slowly for nine seconds, then speeds up to
-- cross the ship's lane (y about -200, some ten seconds after it appears) in well under a
-- second, so a ship it carries across is clear of it before the crossing cools down and
-- cannot be thrown straight back. Open on both sides, trailing a swirl.
local t = counter
if t < 9 then
  SetYVelocity(-40)
else
  SetYVelocity(-150)
end
SetXVelocity(12 * math.sin(0.9 * t))
if math.fmod(t, 0.3) < 0.02 then
  WormHoleParticles(8, 14, 60, 1, 0.5, 0.7, 1, 0.8, 1, 1, 1, 0)
end
if t > 14 then
  Destroy()
end

if not Death then
  function Death()
    Destroy()
  end
end
