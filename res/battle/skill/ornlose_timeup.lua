-- The battle ends because the battle's time is up.

function Exec()
  PlayBattleEnd(false)
end
