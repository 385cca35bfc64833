-- Plain shot: flies on the velocity it was fired with.
function Death()
  Destroy()
end
