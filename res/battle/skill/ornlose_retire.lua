-- The battle ends because its player has retired.

function Exec()
  PlayBattleEnd(false)
end
