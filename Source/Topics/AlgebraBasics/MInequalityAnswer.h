#pragma once

// Pieces shared by the topics whose answer is a solution with its number line
// (absolute value inequalities, compound inequalities): the size-of-numbers
// table of those topics and the pictures of an answer.

class MExpQuestion;
class MLineGraph;
class MMathList;
class MMathObject;

// Largest magnitude of the random numbers for a slider position 0 to 12;
// any other position gives 13.
int inequalityBoundOfPosition(int position);

// Appends " :  " and the number line (black axis, blue intervals) to a choice
// line; the line is widened to at least 12 units first.
void appendNumberLinePicture(MMathList& list, MLineGraph& line);

// The work shape (an empty number line of the answer's range) and the answer
// shape (the answer's intervals in red with the answer written below).
void setNumberLineShapes(MExpQuestion& question, const MLineGraph& workLine, const MMathObject& answer);
