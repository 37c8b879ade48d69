#pragma once

// The law of cosines: triangles given by two sides and the included angle or
// by three sides, drawn to scale or written as a line of equations; the
// question asks for the missing side, one angle, or every missing part.

#include <array>
#include <memory>
#include <vector>

#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;
class MShape;
class MTriangle;

namespace Ui {
class MLawOfCosinesOptions;
}

class MLawOfCosinesOptions : public MClassicFormOptions<Ui::MLawOfCosinesOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MLawOfCosinesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MLawOfCosinesGenerator)

public:
    enum Option {
        optMultipleChoice,
        optSize,
        optProvide,
        optComplexity,
        optGivenParts,
        optIncludeUnits,
        optAlwaysNameABC,
        optOnlyIntegers,
        optionCount
    };
    enum Complexity { findSide, findAngle, findAll };
    enum GivenKind { givenSas, givenSss };
    enum { kindCode = 314 };

    MLawOfCosinesGenerator();
    ~MLawOfCosinesGenerator() override;

    MQuestion* generateQuestion() override;

    // The triangle of the question in hand (side k joins vertex k and k + 1).
    double sides[3] = {0, 0, 0};
    double angles[3] = {0, 0, 0};
    int givenKind = -1;
    int askedIndex = -1;
    char vertexLetters[4] = "ABC";
    char sideLetters[4] = "cab";
    CString unitText;
    int allowDecimals = 0;

protected:
    // A find-a-side set stored with three sides (or either) given asks for
    // side-angle-side data, as its dialog allows no other.
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    // The given kind the options ask for: find-a-side always has two sides
    // and their angle.
    int drawGivenKind() const;
    bool prepareQuestion(MMathList& body, MMathList& answer, qint32 signature[6]);
    // The found parts and the signature of the given parts in place.
    void finishSas(qint32 signature[6]);
    void finishSss(qint32 signature[6]);
    // A triangle of the given kind whose parts all show whole; null when the
    // size allows none.
    const std::array<int, 3>* drawWholeTriangle();
    bool makeSasTriangle(qint32 signature[6]);
    bool makeSssTriangle(qint32 signature[6]);
    double drawnLength(int scale) const;
    bool anglesDistinct() const;
    MMathList makeBody();
    void makeFigure();
    MMathList makeAnswer() const;
    CString sideText(double x) const;
    // A value as the question shows it: with only integers allowed, a found
    // value that rounds to a whole number at tenths is that whole number.
    double asShown(double x) const;
    // Part k of the triangle in hand in the form of the true part k.
    CString sideTextLike(int k) const;
    CString angleTextLike(int k) const;
    MMathList makeWrongChoice();
    double wrongAngle(int k) const;
    double wrongSide(int k) const;

    std::unique_ptr<MTriangle> m_workShape;
    std::unique_ptr<MShape> m_answerShape;
    double m_savedSides[3] = {0, 0, 0};
    double m_savedAngles[3] = {0, 0, 0};
    // The whole triangles of each given kind (side-angle-side, side-side-side)
    // for the size and complexity of the key they were listed for: a set of
    // either kind switches between the two from one question to the next.
    std::vector<std::array<int, 3>> m_wholeTriangles[2];
    int m_wholeKey[2] = {-1, -1};
};
