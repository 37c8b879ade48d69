#pragma once

// Gathers the LaTeX texts that tests produce so that a separate check can run
// every one of them through a real TeX-to-HTML renderer. When the environment
// variable PLETHIC_LATEX_LOG names a file, each text is appended to it as one
// line of JSON, {"text": ..., "from": "Suite.Test"}; otherwise nothing happens.

#include "Common/ObjectModel/CString.h"

void collectLatex(const CString& latex);

// Braces (escaped ones aside), \left with \right and \begin with \end
// balance, and no group closes before it opens.
bool latexGroupsBalance(const CString& latex);
