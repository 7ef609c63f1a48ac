-- Skyfall, the opponent's special: the field greys, a burst on each one it hits, and a heavy shake.
function GetAssets()
  return {"g_eff_down"}
end

function Exec()
  player:DoGrayScale(0.4)
  Wait(0.4)
  for i, damage in ipairs(player:GetDamages()) do
    player:DoEffect("g_eff_down", damage:GetPosition())
  end
  PlayResults()
  player:DoShake(0.3, 0.4, 14)
  Wait(0.4)
  WaitAnimation()
  player:DoGrayScale(0.0)
end
