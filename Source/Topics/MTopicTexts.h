#pragma once

// The three texts a question case sets: the question's prompt, and the set's
// directions and title (which every question rewrites).
struct MTopicTexts
{
    const char* prompt;
    const char* directions;
    const char* title;
};

// What the directions of a new set hold until its first question writes its
// own, in the topics whose creation names no directions of their own. Stored
// with a set that has no question yet, so its text stays as it is.
constexpr char kDirectionsNotSet[] = "DIRECTIONS NOT SET";
