#pragma once

// Registration of the shared classes. Each class's source file defines its
// record (PLETHIC_CLASS_RECORD, a function-local static made on first use);
// registerCommonClasses makes them in the order of ClassList.inc, the head of
// the one central class list, before anything looks a class up by name. It is
// called first thing by every program and test entry point (registerTopicClasses
// calls it too), and is idempotent.

#include <vector>

class CRuntimeClass;

// Builds and registers every shared record in list order, and names how the
// plain application context makes its worksheet; later calls change nothing.
// Returns the number of shared classes.
int registerCommonClasses();

// Installs the maker of the math object payloads read from archives
// (MMathObjectKinds.cpp); called by registerCommonClasses.
void installMathObjectKinds();

// One line of ClassList.inc: the names it gives and the record of its class
// (for a placed class, the record registered under its name).
struct MListedClass
{
    const char* name;
    const char* baseName;
    const CRuntimeClass* record;
};

// The lines of ClassList.inc in list order, after registering the classes.
const std::vector<MListedClass>& commonClassList();
