#pragma once

// The answer oracle's look at the form the directions ask of a key, for every
// topic alike: read from what the student sees (the directions, the body, the
// choices), apart from whether the value is right.

#include <string>
#include <vector>

class MExpQuestion;
class MExpression;
class MMathList;

namespace oracle {

// What the directions ask of the form: the decimal places of "to the nearest
// tenth" and its kin (-1 for none), whether fewer places are allowed ("if
// necessary"), whether every variable is taken as positive, and whether
// absolute value signs are asked where they are needed. Topics that show an
// exact value with fewer places (12.75 among ten-thousandths) have their own
// check of places, which knows which values are exact.
struct AskedForm
{
    int places = -1;
    bool placesIfNecessary = false;
    bool exactMayShowFewer = false;
    bool positiveVariables = false;
    bool absoluteValues = false;
};

AskedForm askedFormOf(const std::string& directions);

// The directions a student reads above a question: the set's, the question's
// own and its prompt, in one text.
std::string directionsOf(const MExpQuestion& q, const std::string& setDirections);

// Every expression a list shows: expressions, both sides of relations, the
// coordinates of pairs and tuples, the values of solution sets, and the
// lines of vertical lists.
void expressionsIn(const MMathList& list, std::vector<const MExpression*>& out);

// Two terms of a sum that are like terms: the same letters and radicals,
// only the numeric coefficient differing. The text of the first such sum, or
// empty.
std::string uncombinedLikeTerms(const MExpression& e);

// Numbers of the choices (every choice of a multiple-choice question, the key
// of another) in places other than asked: more places than the directions
// ask, an approximation (≈) to other places than asked or than the other
// approximations, or a decimal cut short of the places asked (unless the
// directions allow fewer "if necessary" or exact values may show fewer). The
// fault, or empty.
std::string placesFault(const MExpQuestion& q, const AskedForm& asked);

// The decimal places of each number a choice's LaTeX shows, in order (digits
// of names, exponents and subscripts left out).
std::vector<int> placesOfShownNumbers(const std::string& latex);

// A wrong choice whose numbers show other places than the key's, in any
// order (a price in cents beside a whole-dollar key, a whole number beside
// tenths), which would tell the key from it at a glance; or empty. Choices
// that show no number ("Not a triangle") or another count of numbers than
// the key are not compared. Up to oddAllowed wrong choices may show other
// places while two or more show the key's: a typical slip such as the value
// of the other unknown has its own places, and bounds may hold too few
// values in the key's form for every wrong choice.
std::string wrongChoiceFormFault(const MExpQuestion& q, int oddAllowed = 0);

// The topics whose wrong choices are drawn near the key in the key's form.
const std::vector<std::string>& topicsKeepingKeyForm();
bool wrongChoicesKeepKeyForm(const std::string& className);

// The first fault of form of the question, or empty: like terms left in the
// key, an absolute value in the key where its argument cannot change sign
// over the body's domain (all variables positive when the directions say so)
// or a missing one that the directions ask for, a denominator that is zero
// wherever it has a value (in the body or any choice), or a choice whose
// numbers do not show the places the directions ask.
std::string keyFormFault(const MExpQuestion& q, const std::string& setDirections, bool exactMayShowFewer);

} // namespace oracle
