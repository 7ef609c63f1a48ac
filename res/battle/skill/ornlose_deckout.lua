-- The battle ends because its player's deck has run out.

function Exec()
  PlayBattleEnd(false)
end
