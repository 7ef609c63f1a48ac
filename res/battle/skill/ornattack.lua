-- A unit attacks units: each attacker speaks and strikes in turn, the hit shakes the field.

function Exec()
  local attacks = player:GetAttacks()
  for i, attack in ipairs(attacks) do
    Act(attack, "Attack", nil)
    attack:DoAttack()
    Wait(0.35)
  end
  if #attacks > 0 then
    player:DoShake(0.2, 0.25, 10)
  end
  PlayResults()
  Wait(0.3)
  WaitAnimation()
end
