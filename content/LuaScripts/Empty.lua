-- Plain shot: flies on the velocity it was fired with.
if not Death then
  function Death()
    Destroy()
  end
end
