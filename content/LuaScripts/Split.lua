-- Heavy shell that bursts into a ring after 0.9 seconds. Its timer gives the number of
-- fragments (8 when it is 0); the fragments are plain shots.
if counter > 0.9 then
  local n = timer
  if n < 3 then
    n = 8
  end
  for i = 0, n - 1 do
    Shoot(0, 0, 360 * i / n + 90 / n, 105, "LuaScripts/Empty.lua", "EnemyBullet.txt", 8, 0)
  end
  ResetShot()
  Destroy()
end

if not Death then
  function Death()
    Destroy()
  end
end
