-- Ember Pulse: the caster flares, the blow lands, the caster mends and grows, and a card is drawn.
function GetAssets()
  return {"g_eff_up", "g_eff_append_draw"}
end

function Exec()
  local invoker = player:GetInvoker()
  player:DoLight(0.5)
  Act(invoker, "Skill_Damage", "Positive")
  Wait(0.4)
  player:DoDamageAll()
  player:DoShake(0.25, 0.3, 12)
  Wait(0.3)
  player:DoHealAll()
  if invoker ~= nil then
    player:DoEffect("g_eff_up", invoker:GetPosition())
  end
  player:DoSkillEffectAll()
  Wait(0.3)
  player:DoDrawCommandAll()
  WaitAnimation()
  player:DoLight(1.0)
end
