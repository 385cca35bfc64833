-- Spore that swells as it flies (radius about 2.5x over 1.3 s), then keeps its size.
if counter < 1.3 then
  Scale(1.012)
end
if counter > 9 then
  Destroy()
end

if not Death then
  function Death()
    Destroy()
  end
end
