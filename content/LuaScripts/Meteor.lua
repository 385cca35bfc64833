-- Meteor on the alien side: streaks along its heading with a glowing trail. Shots pass
-- through meteors, so they are dodged, not destroyed.
local t = counter
SetVelocity(230)
Rotate(5)
if math.fmod(t, 0.06) < 0.02 then
  EmitParticles(2, 12, 0, 0, 0.6, 0.35, 1, 0.5, 0.2, 0.8)
end
if t > 6 then
  Destroy()
end

if not Death then
  function Death()
    Destroy()
  end
end
