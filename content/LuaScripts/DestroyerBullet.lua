-- Turret round: leaves the barrel slowly and picks up speed for 1.2 seconds.
if counter < 1.2 then
  Accelerate(0.012)
end

if not Death then
  function Death()
    Destroy()
  end
end
