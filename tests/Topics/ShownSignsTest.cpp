#include "Topics/ShownSigns.h"

#include <gtest/gtest.h>

// The look for misplaced signs finds what a student would misread and leaves
// alone what reads right.
TEST(ShownSigns, FindsDoubledSignsAndSignsOutsideTheArgument)
{
    const struct
    {
        const char* latex;
        bool doubled;
        bool signOutside;
    } cases[] = {
        {"\\frac{r-7}{r+5}+-r+8 = \\frac 1{r+5}", true, false},
        {"16\\div(-6)^2- -2\\frac45", true, false},
        {"x+{-3}", true, false},
        {"x\\pm -3", true, false},
        {"\\frac{r-7}{r+5}-r+8", false, false},
        {"8-(-3)", false, false},
        {"x=-3", false, false},
        {"\\pmod 3", false, false},
        {"\\sec(-60)\\text{\xC2\xB0}", false, true},
        {"\\tan^2\\left(-112\\frac12\\right)\xC2\xB0", false, true},
        {"\\sec(-60\xC2\xB0)", false, false},
        {"\\sin 60\\text{\xC2\xB0}", false, false},
        {"(-60)\\text{\xC2\xB0}", false, false},
        {"\\cos(2\\theta)+1", false, false},
        {"\\text{tan }-312\\text{\xC2\xB0}", false, true},
        {"\\text{sec }-\\frac{7\\pi}6", false, true},
        {"\\tan(-312\xC2\xB0)", false, false},
        {"\\text{sin }\\theta", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!doubledSignIn(c.latex).empty(), c.doubled) << c.latex;
        EXPECT_EQ(!argumentSignOutsideIn(c.latex).empty(), c.signOutside) << c.latex;
    }
}
