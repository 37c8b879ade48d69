#pragma once

// Breaking a revealed answer into lines so that it fits the room its question
// has on the page.

class MMathList;
class QPainter;

// The answer broken into lines no wider than width where it can be: a sum
// breaks between its terms (a line after the first starts with the sign of its
// first term), text after blanks and other items between themselves. An item
// that cannot be broken keeps its width.
MMathList wrapAnswerToWidth(const MMathList& answer, int width, QPainter* painter);
