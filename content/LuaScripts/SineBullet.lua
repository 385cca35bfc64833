-- Wave-gun shot: weaves across its heading (about 20 units either side, 0.5 s a wave).
SineWave(4, 12)

if not Death then
  function Death()
    Destroy()
  end
end
