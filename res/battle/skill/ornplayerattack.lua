-- A unit attacks a player: the attacker speaks and strikes, the avatar's hit shakes the field harder.

function Exec()
  local attack = player:GetPlayerAttackObject()
  if attack ~= nil then
    Act(attack, "Attack", nil)
    attack:DoPlayerAttack()
    Wait(0.35)
    player:DoShake(0.3, 0.4, 14)
  end
  PlayResults()
  Wait(0.3)
  WaitAnimation()
end
