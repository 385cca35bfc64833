-- Alien boss (the dragon, level 5). Enters from above (spawn it at 0, 420) with 1200 health
-- in phase 4, so the first hit takes it to 5; ChangeState moves it on every 200 points of
-- damage and resets counter. Each phase opens with 1.6 s of warning (it flashes and draws in
-- sparks, nothing is fired). Every attack runs on its own period and fires when that period
-- comes round, with no shot clock shared between them, so no volley is lost. Only one exists
-- at a time, so its estimated position, total time and last health live in globals here.
if bossLast == nil or (boss_counter >= 4.9 and counter < 0.05 and timer == 4) then
  bossX, bossY, bossTime, bossLast, bossHealth, bossFlash = 0, 420, 0, 0, health, 0
  charging = false
end
local step = counter - bossLast
if step < 0 then
  step = counter
end
bossLast = counter
bossTime = bossTime + step
local t = counter
local before = t - step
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

-- True on the pass in which the attack's period (starting at offset) comes round.
local function due(period, offset)
  offset = offset or 0
  return t >= offset and math.floor((t - offset) / period) ~= math.floor((before - offset) / period)
end

local warning = bossTime > 2.9 and t < 1.6
if health < bossHealth then
  bossFlash = 0.07
end
bossHealth = health
bossFlash = bossFlash - step
if warning then
  local k = 0.5 + 0.5 * math.cos(t * 14)
  SetColor(0.55 + 0.45 * k, 0.4 + 0.6 * k, 1, 1)
  if due(0.1) then
    EmitParticles(10, 14, 0, 0, 2.4, 0.35, 1, 0.3, 0.9, 1)
  end
elseif bossFlash > 0 then
  SetColor(1, 0.6, 0.8, 1)
else
  SetColor(1, 1, 1, 1)
end

local E = "LuaScripts/Empty.lua"
local S = "AlienBullet.txt"

-- The breath over p seconds: the jaw glows for 1.2 s, then a cone of spores pours out for
-- 0.8 s, a volley every tenth of a second.
local function breath(p, start)
  if p < 1.2 then
    if not charging then
      ChangeSprite("Assets/DragonBossCharge.png", 190, 150)
      charging = true
    end
    if due(0.1) then
      EmitParticles(8, 16, 0, -110, 1.2, 0.4, 1, 0.3, 0.8, 1)
    end
  elseif p < 2 then
    if due(0.1, start + 1.2) then
      local k = math.floor(p * 10)
      for i = -2, 2 do
        Shoot(0, -110, -90 + 14 * i + 5 * math.fmod(k, 3) - 5, 150, E, S, 9, 0)
      end
    end
  elseif charging then
    ChangeSprite("Assets/DragonBoss.png", 190, 150)
    charging = false
  end
end

local breathing = false
if bossTime > 2.9 and not warning then
  if phase <= 5 then
    -- spore fans, alternating five and four wide
    if due(1.6, 1.6) then
      local odd = math.fmod(math.floor(t / 1.6), 2)
      for i = -2, 2 - odd do
        Shoot(0, -100, -90 + 18 * i + 9 * odd, 125, E, S, 10, 0)
      end
    end
  elseif phase == 6 then
    -- frozen orbs, with aimed spores in between
    if due(3, 1.6) then
      ShootAtShip(0, -100, 0, 50, "LuaScripts/FrozenOrb.lua", "FrozenOrb.txt", 12, 0)
    end
    if due(3, 3.1) then
      ShootAtShip(-90, -40, 0, 160, E, S, 10, 0)
      ShootAtShip(90, -40, 0, 160, E, S, 10, 0)
    end
  elseif phase == 7 then
    -- meteor shower and aimed triples
    if due(0.9, 1.6) then
      LaunchMeteor()
    end
    if due(2.2, 2) then
      for i = -1, 1 do
        ShootAtShip(0, -100, 0.18 * i, 150, E, S, 10, 0)
      end
    end
  elseif phase == 8 then
    -- the breath, with head crabs and swelling spores while the jaw cools
    local p = math.fmod(t - 1.6, 6)
    breathing = true
    breath(p, 1.6 + 6 * math.floor((t - 1.6) / 6))
    if due(6, 4.1) then
      Shoot(-90, -40, -120, 90, "LuaScripts/HeadCrab.lua", "Head Crab.txt", 2, 1)
      Shoot(90, -40, -60, 90, "LuaScripts/HeadCrab.lua", "Head Crab.txt", 2, 1)
    end
    if due(6, 5.8) then
      for i = 0, 11 do
        Shoot(0, -60, 30 * i + 15, 80, "LuaScripts/BulletGrow.lua", "Spore.txt", 10, 0)
      end
    end
  elseif phase == 9 then
    -- a two-armed spiral, broken by the breath every six seconds
    local p = math.fmod(t - 1.6, 6)
    if p < 2.2 then
      breathing = true
      breath(p, 1.6 + 6 * math.floor((t - 1.6) / 6))
    elseif due(0.15, 1.6) then
      local a = t * 90
      Shoot(0, -60, a, 105, E, S, 8, 0)
      Shoot(0, -60, a + 180, 105, E, S, 8, 0)
    end
  else
    -- last stand: frozen orbs, the spiral and the odd meteor
    if due(0.2, 1.6) then
      local a = t * 90
      Shoot(0, -60, a, 100, E, S, 8, 0)
      Shoot(0, -60, a + 180, 100, E, S, 8, 0)
    end
    if due(4, 2.5) then
      ShootAtShip(0, -100, 0, 50, "LuaScripts/FrozenOrb.lua", "FrozenOrb.txt", 12, 0)
    end
    if due(1.6, 2) then
      LaunchMeteor()
    end
  end
end
if not breathing and charging then
  ChangeSprite("Assets/DragonBoss.png", 190, 150)
  charging = false
end

-- The dragon is swapped for a burning wreck (Fade.lua with TIMER 778) that breaks up over
-- two seconds; the boss itself goes at once, so its kill is counted once.
if not Death then
  function Death()
    Shoot(0, 0, -90, 14, "LuaScripts/Fade.lua", "AlienBossWreck.txt", 1000000, 778)
    EmitParticles(6, 90, 0, 0, 0.4, 0.25, 1, 1, 1, 1)
    DropPowerUp()
    Destroy()
  end
end
