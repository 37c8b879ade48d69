#pragma once

// The frame of the topics that ask for the equation of an ellipse or a
// hyperbola from a combination of its features: the kind of clue shown (the
// "Any Equation" draw), the equation clues, the answer in standard or general
// form, nearby conics as wrong choices, the texts and the signature. A topic
// supplies its draw, its clue lines and its wrong conic. The dialogs of the
// equation topics share the rule that a given equation locks the answer into
// the other form.

#include <memory>
#include <vector>

#include "Topics/MClassicTopic.h"

class MConicSection;
class MMathList;
class QComboBox;

// The options of the circle and ellipse equations, in field order, which is
// also the stored order, and their controls.
enum MCenteredEquationOption {
    centeredMultipleChoice,
    centeredGivenKind,
    centeredAnswerForm,
    centeredAvoidFractions,
    centeredCenterAtOrigin,
    centeredOptionCount
};
extern const MControlBinding kCenteredEquationBindings[6];

class MConicEquationOptions : public MClassicOptions
{
protected:
    MConicEquationOptions(const MOptionTable& table, QWidget* parent);

    // The clue items, translated, with the option's default selected.
    void addClueItems(QComboBox* combo, const char* const* items, int count, int selected);
    // The dialog rule of a topic whose clue option and answer-form option
    // follow the question-type option, on the options read from the
    // controls: the form locked by a given equation (written back to the
    // controls), the form buttons enabled for every other clue.
    void applyFormLock(int kindOption, int formOption);

public:
    // The standard-form clue (kind 0) asks the general form, the general-form
    // clue (kind 1) the standard form. True when a value changed.
    static bool lockForm(std::vector<qint32>& values, int kindOption, int formOption);
};

// What kind of clue a question shows: the option, except that "Any Equation"
// (kind 2) shows the form not asked for in a quarter of the questions.
int shownEquationKind(int given, int answerForm);

class MConicEquationGenerator : public MClassicGenerator
{
public:
    struct Texts
    {
        const char* titleHead;
        const char* singular;
        const char* const* titleNames;
        int kindCount;
        int kindCode;
        int kindOption;
        int formOption;
        int graphKind;
    };

    ~MConicEquationGenerator() override;

    MQuestion* generateQuestion() override;

    int kindShown = 0;

protected:
    MConicEquationGenerator(const MOptionTable& table, const Texts& texts);

    int answerForm() const;
    virtual const MConicSection& conic() const = 0;
    // Draws the conic of the question for kindShown; false when it gave up.
    virtual bool drawConic() = 0;
    // The clue lines of the kinds beyond the equations and the graph.
    virtual MMathList clueBody() = 0;
    // A nearby conic as a wrong choice: its equation in the answer form.
    virtual MMathList wrongChoice() = 0;
    // The graph clue: the fitting plane with the conic drawn.
    virtual MMathList graphBody() const;

    MMathList answerFor(const MConicSection& conic) const;

    bool repairOptions(std::vector<qint32>& values) const override;

private:
    MMathList questionBody();

    const Texts& m_texts;
};
