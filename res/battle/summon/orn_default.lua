-- A unit card without a summon direction of its own: it arrives with its setting animation, a light shake
-- and its line.

function Exec()
  local summon = player:GetSummon()
  if summon == nil then
    return
  end
  summon:DoSummonWithAnimation("Setting")
  WaitSummon()
  player:DoShake(0.15, 0.15, 8)
  summon:PlayVoice("Summon")
  Wait(0.3)
end
