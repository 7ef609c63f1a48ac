-- Retort: the caster readies itself and waits for the other player's answer; its results follow the answer.
function GetAssets()
  return {"g_eff_counter_wait"}
end

function Exec()
  Act(player:GetInvoker(), "Skill_Original", "Positive")
  Wait(0.4)
  coroutine.yield("WaitCounter")
  PlayResults()
  Wait(0.3)
  WaitAnimation()
end
