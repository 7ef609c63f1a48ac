-- The battle ends because its player has retired: the field greys out, the winner's units cheer, the loser's fall silent.

function Exec()
  player:DuckingBegin(0.4, 0.5)
  player:DoGrayScale(0.6)

  for i, unit in ipairs(player:GetWinnerPermanents()) do
    Act(unit, "Win", "Positive")
  end
  for i, unit in ipairs(player:GetLoserPermanents()) do
    Act(unit, nil, "Negative")
  end
  Wait(1.0)
  PlayResults()
  WaitAnimation()
  player:DuckingEnd()
end
