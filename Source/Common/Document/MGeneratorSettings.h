#pragma once

// The preferences that question sets read while they make and number questions,
// in one place so the generator code does not depend on how the preferences
// record spells them.

#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MNotation.h"

// Choices shown by default ("NumChoices").
int preferenceNumChoices();
// The ten choice letters ("Letters"): the first five serve odd-numbered
// questions, the last five even-numbered ones.
CString preferenceLetters();
// "NoneOfThese": 0 never, 1 in half of the questions, 2 always.
int preferenceNoneOfThese();
// The notation questions are made in: their builders may measure what they show.
MNotation preferenceNotation();

class QWidget;

// The parent of the generation dialogs: the main window.
QWidget* generationDialogParent();
