-- Thrown outward, then pulled back along its line: a boomerang arc that returns past its thrower.
local t = counter
if t > 0.35 and t < 1.5 then
  SetAcceleration(-5.5)
end
if t > 8 then
  Destroy()
end

if not Death then
  function Death()
    Destroy()
  end
end
