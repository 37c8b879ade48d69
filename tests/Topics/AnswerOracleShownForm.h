#pragma once

// The answer oracle's look at the printed form of a choice, apart from its
// value: the odd forms that tell a wrong choice from the key at a glance.

#include <string>

class MMathList;

namespace oracle {

// The odd form found in the LaTeX of a shown math item, or empty when it is
// tidy.
std::string shownFormFault(const std::string& latex);

// The first odd form among a choice's math items (its text is not read).
std::string shownFormFault(const MMathList& choice);

} // namespace oracle
