-- Alien boss (the dragon). Enters from above (spawn it at 0, 420) and changes pattern
-- every 200 points of damage; ChangeState moves it on and resets counter. It spawns in
-- phase 5 with 1000 health, so the first hit takes it to 6 and both share the opening
-- pattern. Only one exists at a time, so its estimated position and total time live in
-- globals here.
if bossLast == nil or (boss_counter >= 4.9 and counter < 0.05 and timer == 5) then
  bossX = 0
  bossY = 420
  bossTime = 0
  bossLast = 0
  charging = false
end
local step = counter - bossLast
if step < 0 then
  step = counter
end
bossLast = counter
bossTime = bossTime + step
local t = counter
local phase = timer

-- Serpentine hover over the top of the alien field.
local tx = 60 * math.sin(0.45 * bossTime)
local ty = 160 + 30 * math.sin(0.9 * bossTime)
local vx = math.max(-90, math.min(90, 1.8 * (tx - bossX)))
local vy = math.max(-100, math.min(100, 1.8 * (ty - bossY)))
if bossTime < 2.6 then
  vx = 0
  vy = -100
end
SetXVelocity(vx)
SetYVelocity(vy)
bossX = bossX + vx * step
bossY = bossY + vy * step

ChangeState()

-- The breath: the jaw glows for 1.2 s, then a cone of spores pours out for 0.8 s.
local function breath(p)
  if p < 1.2 then
    if not charging then
      ChangeSprite("Assets/DragonBossCharge.png", 190, 150)
      charging = true
    end
    if math.fmod(p, 0.1) < 0.02 then
      EmitParticles(8, 16, 0, -110, 1.2, 0.4, 1, 0.3, 0.8, 1)
    end
  elseif p < 2 then
    if math.fmod(p, 0.1) < 0.05 then
      local k = math.floor(p * 10)
      for i = -2, 2 do
        Shoot(0, -110, -90 + 14 * i + 5 * math.fmod(k, 3) - 5, 150, "LuaScripts/Empty.lua", "AlienBullet.txt", 9, 0)
      end
      ResetShot()
    end
  elseif charging then
    ChangeSprite("Assets/DragonBoss.png", 190, 150)
    charging = false
  end
end

local E = "LuaScripts/Empty.lua"
if bossTime > 2.9 then
  if phase <= 6 then
    -- spore fans, alternating five and four wide
    if math.fmod(t, 1.6) < 0.05 then
      local odd = math.fmod(math.floor(t / 1.6), 2)
      for i = -2, 2 - odd do
        Shoot(0, -100, -90 + 18 * i + 9 * odd, 125, E, "AlienBullet.txt", 10, 0)
      end
      ResetShot()
    end
  elseif phase == 7 then
    -- frozen orbs, with aimed spores in between
    if math.fmod(t, 3) < 0.05 then
      ShootAtShip(0, -100, 0, 50, "LuaScripts/FrozenOrb.lua", "FrozenOrb.txt", 12, 0)
      ResetShot()
    elseif math.fmod(t + 1.5, 3) < 0.05 then
      ShootAtShip(-90, -40, 0, 160, E, "AlienBullet.txt", 10, 0)
      ShootAtShip(90, -40, 0, 160, E, "AlienBullet.txt", 10, 0)
      ResetShot()
    end
  elseif phase == 8 then
    -- meteor shower and aimed triples
    if math.fmod(t, 0.8) < 0.02 then
      LaunchMeteor()
    end
    if math.fmod(t, 2.2) < 0.05 then
      for i = -1, 1 do
        ShootAtShip(0, -100, 0.18 * i, 150, E, "AlienBullet.txt", 10, 0)
      end
      ResetShot()
    end
  elseif phase == 9 then
    -- the breath, with head crabs and swelling spores while the jaw cools
    local p = math.fmod(t, 6)
    breath(p)
    if p > 2.5 and p < 2.55 then
      Shoot(-90, -40, -120, 90, "LuaScripts/HeadCrab.lua", "Head Crab.txt", 2, 1)
      Shoot(90, -40, -60, 90, "LuaScripts/HeadCrab.lua", "Head Crab.txt", 2, 1)
      ResetShot()
    elseif p > 4.2 and p < 4.25 then
      for i = 0, 11 do
        Shoot(0, -60, 30 * i + 15, 80, "LuaScripts/BulletGrow.lua", "Spore.txt", 10, 0)
      end
      ResetShot()
    end
  else
    -- last stand: spiral with the breath and the odd meteor
    local p = math.fmod(t, 6)
    if p < 2.2 then
      breath(p)
    elseif math.fmod(t, 0.15) < 0.05 then
      local a = t * 90
      Shoot(0, -60, a, 105, E, "AlienBullet.txt", 8, 0)
      Shoot(0, -60, a + 180, 105, E, "AlienBullet.txt", 8, 0)
      ResetShot()
    end
    if math.fmod(t, 1.5) < 0.02 then
      LaunchMeteor()
    end
  end
end
if phase < 9 and charging then
  ChangeSprite("Assets/DragonBoss.png", 190, 150)
  charging = false
end

function Death()
  EmitParticles(120, 24, 0, 0, 5, 1.5, 1, 0.3, 0.8, 1)
  DropPowerUp()
  Destroy()
end
