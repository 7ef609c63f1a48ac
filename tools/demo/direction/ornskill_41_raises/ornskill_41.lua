-- Ember Pulse, broken: the direction raises before it plays a result, so the results are shown without it.
function GetAssets()
  return {"g_eff_up"}
end

function Exec()
  player:DoLight(0.5)
  Wait(0.4)
  error("Ember Pulse: this demo direction fails on purpose")
end
