#pragma once
// Start-up registration of the single-player screens and their templates.

namespace Vantor {

// Single_Top (21), Practice_Select (22), Practice_Detail (23), PracticeMode_Select (199) and
// Puzzle_Select (201), with the puzzle mission overlay; the templates in the running engine.
void RegisterSingleScreens();
// Puzzle_Mission (202) and its template, unless the type has a presenter already.
void RegisterPuzzleMissionScreen();

}  // namespace Vantor
