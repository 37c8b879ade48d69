#pragma once

// Random draws. Integers and chances come from a C-library-style generator
// (values 0 to 32767) whose state is kept per thread, so every generator thread
// has its own sequence after seeding; shuffles use one process-wide Mersenne
// Twister behind a mutex. Draws use a plain remainder, so the small bias toward
// low values is part of the behaviour.

// The next value, 0 to 32767, of the calling thread's generator.
int randomDraw();
// Seeds the calling thread's generator.
void seedRandom(unsigned int seed);

int randomInt(int lo, int hi, bool nonZero = false);
bool chance(int percent);
int randomInequalityRelation();
void shuffleInts(int* items, int count);
// Restarts the shared shuffle engine from a seed, so a sequence of shuffles can
// be repeated (tests); the program leaves it seeded from the clock.
void seedShuffles(unsigned int seed);
void pythagoreanTriple(int* a, int* b, int* c, int limit);
