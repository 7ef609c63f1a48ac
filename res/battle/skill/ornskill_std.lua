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
