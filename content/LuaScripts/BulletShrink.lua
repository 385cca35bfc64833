-- Shotgun pellet that shrinks away: short range, gone when it is under a unit wide.
Scale(0.982)

if not Death then
  function Death()
    Destroy()
  end
end
