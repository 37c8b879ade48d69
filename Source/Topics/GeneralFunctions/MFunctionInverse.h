#pragma once

// Inverses of functions: whether two functions are inverses ("Yes" or "No"),
// the inverse of a function, or the inverse together with a graph of both.
// The functions are linear, odd powers and radicals, or reciprocals of linear
// expressions.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "Topics/MTopicRegistration.h"

class MGeometryGraph;
class MMathList;

namespace Ui {
class MFunctionInverseOptions;
}

class MFunctionInverseOptions : public MClassicFormOptions<Ui::MFunctionInverseOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MFunctionInverseGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MFunctionInverseGenerator)

public:
    enum Option {
        optMultipleChoice,
        optComplexity,
        optLinear,
        optPowers,
        optRational,
        optProvideGraph,
        optAlwaysX,
        optionCount
    };
    enum Complexity { stateInverses, findInverse, findAndGraph };
    enum Family { linear, powersAndRadicals, rational };
    enum { kindCode = 366, half = 6 };

    MFunctionInverseGenerator();

    MQuestion* generateQuestion() override;

    // With every family off, Linear is set; true when something changed.
    static bool keepOneFamily(std::vector<qint32>& values);
    // A function of the family in the variable and its inverse, swapped half
    // the time.
    static void randomFunctionAndInverse(int family, const MExpression& variable, MExpression& function,
                                         MExpression& inverse);

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    void buildQuestionParts(MMathList& body, MMathList& answer, qint32 signature[6]);
    MMathList makeQuestionBody();
    MMathList makeAnswer() const;
    void drawBoth(MGeometryGraph& graph, qint32 functionColour, qint32 inverseColour) const;
    void addInverseLabel(MGeometryGraph& graph) const;
    void setTexts(MExpQuestion& question);
    bool placeWrongChoices(MExpQuestion& question);

    int m_family = linear;
    MExpression m_function;
    MExpression m_inverse;
    MExpression m_variable;
    char m_letters[2] = {'f', 'g'};
    MExpression m_inverseName;
    bool m_inverses = true;
    std::unique_ptr<MGeometryGraph> m_workPlane;
    std::unique_ptr<MGeometryGraph> m_answerOverlay;
    MGraphQuestionPlanes m_planes;
};
