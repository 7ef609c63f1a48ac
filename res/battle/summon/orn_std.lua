-- Shared by every summon direction: helpers and the plain summon that a card's own script replaces.

function GetAssets()
  return {}
end

function Wait(seconds)
  coroutine.yield("WaitTime," .. seconds)
end

function WaitSummon()
  coroutine.yield("WaitSummon")
end

-- The unit arrives and the direction waits until it stands ready on its tile.
function Exec()
  local summon = player:GetSummon()
  if summon ~= nil then
    summon:DoSummon()
  end
  WaitSummon()
end
