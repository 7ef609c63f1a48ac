-- The battle ends because its player has lost the connection.

function Exec()
  PlayBattleEnd(false)
end
