-- Ember Pulse, stalled: the direction waits far longer than any direction may, so the watchdog ends it.
function GetAssets()
  return {"g_eff_up"}
end

function Exec()
  player:DoLight(0.5)
  Wait(9999)
end
