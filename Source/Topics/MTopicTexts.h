#pragma once

// The three texts a question case sets: the question's prompt, and the set's
// directions and title (which every question rewrites).
struct MTopicTexts
{
    const char* prompt;
    const char* directions;
    const char* title;
};
