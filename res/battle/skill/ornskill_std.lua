-- Shared by every battle direction but the summons': helpers and the plain play that a command's own
-- script replaces. Whatever a script leaves unplayed is shown by the interpreter after Exec ends.

function GetAssets()
  return {}
end

-- Waits on the direction's clock (fixed steps).
function Wait(seconds)
  coroutine.yield("WaitTime," .. seconds)
end

-- Until the card movements and screens started so far have ended.
function WaitAnimation()
  coroutine.yield("WaitAnimation")
end

-- Until every unit on the field has finished its set-up.
function WaitSummon()
  coroutine.yield("WaitSummon")
end

-- A unit's voice and animation, when the proxy stands for one.
function Act(proxy, voice, animation)
  if proxy == nil or not proxy:HasActor() then
    return
  end
  if voice ~= nil then
    proxy:PlayVoice(voice)
  end
  if animation ~= nil then
    proxy:ChangeAnimation(animation)
  end
end

-- The skill's results in the order they happened: damage, heals, then the other effects.
function PlayResults()
  player:DoDamageAll()
  player:DoHealAll()
  player:DoSkillEffectAll()
  player:DoOtherCommandAll()
end

-- The end of a battle: the field greys out, the winner's units cheer, the loser's fall silent; a defeat by
-- life also shakes the field.
function PlayBattleEnd(shake)
  player:DuckingBegin(0.4, 0.5)
  player:DoGrayScale(0.6)
  if shake and player:GetLoser() ~= nil then
    player:DoShake(0.6, 0.6, 16)
  end
  for i, unit in ipairs(player:GetWinnerPermanents()) do
    Act(unit, "Win", "Positive")
  end
  for i, unit in ipairs(player:GetLoserPermanents()) do
    Act(unit, nil, "Negative")
  end
  Wait(1.0)
  PlayResults()
  WaitAnimation()
  player:DuckingEnd()
end

-- A skill, special or answered counter: the invoker speaks and acts, the field darkens around it, a shake
-- for damage, and the results follow.
function Exec()
  local invoker = player:GetInvoker()
  local hurts = #player:GetDamages() > 0
  player:DoLight(0.6)
  Act(invoker, hurts and "Skill_Damage" or "Skill_Support", "Positive")
  Wait(0.3)
  if hurts then
    player:DoShake(0.25, 0.3, 12)
  end
  PlayResults()
  Wait(0.4)
  WaitAnimation()
  player:DoLight(1.0)
end
