#pragma once

// Number texts and small English word helpers of the word problems: numbers
// as digits or words ("three apples", "twenty-five hundredths"), ordinals,
// place values, polynomial degree and term-count names, digit grouping, and
// edits of English texts (possessives, capitals, "and" before the last item).
// ASCII English only; the functions return new texts unless they take the
// text by reference.

#include <cstdint>

class CString;

// The "%i" text of n, or with percent chance (one draw in every call) its
// English words. A number that has no reading in words keeps its digits.
CString numberText(int n, int percent);
CString longNumberText(int64_t n, int percent);
// The same with "%g".
CString decimalNumberText(double x, int percent);
// The English words of a non-negative number written in digits, commas and
// blanks with at most one point ("1,000" one thousand, "2.5" two and five
// tenths). Text holding anything else (a sign, letters) has no reading and
// gives the empty text.
CString numberWords(const CString& digits);
// "thousands", "ten-thousandth", ...; "Error 644p" outside -14..14.
CString placeValueName(int power, bool plural);
CString ordinalSuffix(int n);
CString ordinalText(int n);
// A count with its unit: "one apple", "three apples", "12 apples", "2.5 cups".
// spell writes whole counts from 0 to 10 in words.
CString quantityText(double count, const CString& unit, bool spell);
// Leading zeros removed and "," every three digits of the whole part.
CString groupDigitsText(const CString& number);
void groupDigits(CString& number);
// The "%i" text of n, grouped by "," with group.
CString integerText(int n, bool group);
CString polynomialDegreeName(int degree, bool quartic, bool quintic);
CString polynomialNameByTerms(int count);
// "James'" and "Mary's".
CString possessive(const CString& name);
// Upper-cases the first letter and every letter after a blank or a "-".
void capitalizeWords(CString& text);
// "a, b, c" becomes "a, b, and c" and "a, b" becomes "a and b".
void insertConjunction(CString& list, const CString& word);
// Some byte occurs again later in the text (case-sensitive).
bool hasRepeatedCharacter(const CString& text);
