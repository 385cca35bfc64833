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
    Destroy()
  end
end
