-- Ember Adept comes in: a flare marks its tile first, then it sets itself down and speaks.
function GetAssets()
  return {"g_eff_up"}
end

function Exec()
  local summon = player:GetSummon()
  if summon ~= nil then
    player:DoEffect("g_eff_up", summon:GetPosition())
    summon:DoSummonWithAnimation("Setting")
    WaitSummon()
    summon:PlayVoice("Summon")
    Wait(0.4)
  end
end
