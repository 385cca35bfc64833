-- Gas puff: drifts, slows and fades out over about 1.6 seconds.
Accelerate(-0.01)
ChangeColor(0, 0, 0, -0.012)
if counter > 1.6 then
  Destroy()
end

function Death()
  Destroy()
end
