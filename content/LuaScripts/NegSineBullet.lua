-- Mirror of SineBullet: weaves the other way, so a pair braids around the straight line.
SineWave(-4, 12)

if not Death then
  function Death()
    Destroy()
  end
end
