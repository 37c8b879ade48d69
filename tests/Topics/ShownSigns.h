#pragma once

// Looks at the LaTeX a student is shown for signs that stand where they do
// not belong: two signs in a row ("+-", "- -", "+{-", as braces group
// without showing, and their kin with ±), which belong in brackets or make
// one; and the sign or the degree of a function's argument outside its
// brackets, tan -312° or sec(-60)°, which read as a difference or a product
// where tan(-312°) and sec(-60°) are meant.

#include <string>

class MExpQuestion;

// The first doubled sign in the text with a little of what stands around it,
// or empty.
std::string doubledSignIn(const std::string& latex);

// The first trigonometric function in the text (\sin or \text{sin }) whose
// argument starts with a sign outside brackets or is followed by a degree
// sign after its brackets, from its name to the sign, or empty.
std::string argumentSignOutsideIn(const std::string& latex);

// The first fault of either kind in the LaTeX of the question's body or of
// any of its choices (the key alone of a free-response question), or empty.
std::string misplacedSignIn(const MExpQuestion& q);
