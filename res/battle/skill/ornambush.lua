-- A set secret springs: the hidden unit shows itself with its ambush line, then its results play.

function Exec()
  local invoker = player:GetInvoker()
  if invoker ~= nil and invoker:HasActor() then
    invoker:Ambush()
    invoker:PlayVoice("Skill_Ambush")
  end
  Wait(0.4)
  PlayResults()
  Wait(0.3)
  WaitAnimation()
end
