#pragma once

// The law of sines: oblique triangles from two angles and a side or from two
// sides and an angle opposite one of them, the ambiguous case included (no
// triangle, one, or two with both solutions in the answer), drawn to scale or
// written as a line of equations.

#include <memory>

#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;
class MShape;
class MTriangle;

namespace Ui {
class MLawOfSinesOptions;
}

class MLawOfSinesOptions : public MClassicFormOptions<Ui::MLawOfSinesOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MLawOfSinesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MLawOfSinesGenerator)

public:
    enum Option {
        optMultipleChoice,
        optSize,
        optProvide,
        optComplexity,
        optIncludeUnits,
        optExtraInformation,
        optAlwaysNameABC,
        optSpecialCases,
        optMostlyIntegers,
        optionCount
    };
    enum Complexity { countTriangles, findSide, findAngle, findAll };
    enum { kindCode = 313 };

    MLawOfSinesGenerator();
    ~MLawOfSinesGenerator() override;

    MQuestion* generateQuestion() override;

    // The ambiguous case for the angle A, the side c beside it and the side
    // a opposite it: 0, 1 or 2 triangles.
    static int countTrianglesFor(double A, double c, double a);

    // The question in hand: [k][t] is part k of triangle t (side k joins
    // vertex k and k + 1 and lies opposite vertex k + 2).
    int triangleCount = -1;
    double angles[3][2] = {};
    double sides[3][2] = {};
    int angleGiven[3] = {0, 0, 0};
    int sideGiven[3] = {0, 0, 0};
    int askedIndex = -1;
    char vertexLetters[4] = "ABC";
    char sideLetters[4] = "cab";
    CString unitText;
    int allowDecimals = 0;

protected:
    // A stored set keeps the dialog's rules: counting triangles has special
    // cases, special cases are written as text and give no extra part.
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool usesText() const;
    bool prepareQuestion(MMathList& body, MMathList& answer, qint32 signature[6]);
    bool makeData();
    // Every three given parts that fix the triangle find the parts the key
    // states at the tenths it shows.
    bool keyAgreesEveryWay() const;
    bool rejected() const;
    void makeNoTriangle();
    bool makeOneTriangle();
    void makeTwoTriangles();
    int pickSsaVertex() const;
    void chooseGivens(qint32 signature[6]);
    void chooseOneTriangleGivens(qint32 signature[6]);
    MMathList makeBody();
    MMathList makeTextBody() const;
    void makeFigure();
    MMathList makeAnswer() const;
    MMathList solutionList(int t) const;
    CString sideText(double x) const;
    MMathList makeWrongChoice(bool late);
    void wrongSolution(double unit);
    void makeUpWrongValues();
    bool fillChoices(MExpQuestion& question);
    // Choices 1 to 4 from the saved values; false when none more can be had.
    bool offerWrongChoices(MExpQuestion& question);

    int m_countMismatch = 0;
    std::unique_ptr<MTriangle> m_workShape;
    std::unique_ptr<MShape> m_answerShape;
    double m_savedSides[3][2] = {};
    double m_savedAngles[3][2] = {};
};
