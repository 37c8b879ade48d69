#pragma once

// Helpers of the growth and decay tests: the texts of a dialog's controls,
// story texts held to their printf templates, numbers written as the stories
// write them, and the plane inside a question's shape.

#include <string>
#include <utility>
#include <vector>

#include "Common/Context/MAppContext.h"
#include "Topics/ClassicTopicFixture.h"

class MGeometryGraph;
class MShape;
class QWidget;

// Each named control (a button or a group box) shows its text.
void expectControlTexts(const QWidget& dialog, const std::pair<const char*, const char*>* texts,
                        size_t count);

// The text is the template with every %s, %d and %.*lf filled; when intro is
// given, the template's first %s is that intro, itself a template.
void expectFilledTemplate(const std::string& text, const char* format, const char* intro);

// The value with the decimals, "," between groups of three digits of the
// whole part.
std::string groupedNumber(double value, int decimals);

// The coordinate plane a question's shape holds; null when none.
const MGeometryGraph* planeIn(const MShape* shape);

// A growth and decay topic whose tests change the units preference, which
// goes back to what it was after each test.
template <class T> class GrowthDecayFixture : public ClassicTopicFixture<T>
{
protected:
    explicit GrowthDecayFixture(const char* className) : ClassicTopicFixture<T>(className) {}
    void SetUp() override
    {
        ClassicTopicFixture<T>::SetUp();
        m_savedUnits = appContext().preferences.units;
    }
    void TearDown() override
    {
        appContext().preferences.units = m_savedUnits;
        ClassicTopicFixture<T>::TearDown();
    }

private:
    int m_savedUnits = 0;
};
