#pragma once

// Right triangle angles and sides: a missing acute angle, a missing side or
// every missing part of a right triangle ABC (right angle at C), given on a
// labelled figure or as a line of text, rounded to tenths, in degrees.

#include <memory>

#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;
class MShape;
class MTriangle;

namespace Ui {
class MRightTriTrigAnglesSidesOptions;
}

class MRightTriTrigAnglesSidesOptions : public MClassicFormOptions<Ui::MRightTriTrigAnglesSidesOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    // Shows the largest whole side of the size.
    MAfterRules applyDialogRules() override;
};

class MRightTriTrigAnglesSidesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MRightTriTrigAnglesSidesGenerator)

public:
    enum Option { optMultipleChoice, optNumberSize, optFormat, optComplexity, optIncludeUnits, optionCount };
    enum Complexity { findAngle, findSide, solveTriangle };
    // The five parts in their order: sides a, b, c, then the angles A and B.
    enum Part { sideA, sideB, sideC, angleA, angleB, partCount };
    enum { kindCode = 320 };

    MRightTriTrigAnglesSidesGenerator();
    ~MRightTriTrigAnglesSidesGenerator() override;

    MQuestion* generateQuestion() override;

    // The largest whole side length of a number size (13 for any other).
    static int maxLength(int numberSize);

    bool randomizeQuestion(MMathList& body, MMathList& answer, qint32 signature[6]);
    // Draws two given parts and computes the rest; false when a bound was
    // reached.
    bool pickTriangle();
    MMathList makeBody();
    MMathList makeAnswer() const;
    MMathList makeWrongChoice();
    CString lengthText(double length, bool found = false) const;

    double parts[partCount] = {0, 0, 0, 0, 0};
    bool given[partCount] = {false, false, false, false, false};
    int askedIndex = 0;
    char vertexLetters[4] = "ABC";
    char sideLetters[4] = "abc";
    CString unitText;
    std::unique_ptr<MTriangle> figure;
    std::unique_ptr<MShape> answerShape;

private:
    double randomLength() const;
    bool pickAngleAnd(int givenSide);
    bool pickHypotenuseAndLeg();
    void makeFigure();
    void flipFigure();
    double wrongSide(int side, int count) const;
};
