#pragma once

// Fixture of the layer check: a header for the includes around it to reach
// (each with a text of its own: the compiler takes two alike for one).
struct MExpression;
