#pragma once

// Area of a triangle from three of its parts (three sides, two sides and the
// included angle, two angles and a side, or two sides and an angle opposite
// one of them), on a labelled figure or as text: Heron's formula for three
// sides, one half of two sides times the sine of their angle otherwise.

#include <memory>

#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;
class MTriangle;

namespace Ui {
class MLawOfSinesAreaOptions;
}

class MLawOfSinesAreaOptions : public MClassicFormOptions<Ui::MLawOfSinesAreaOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

// Preset subclasses run this constructor and then change any of the ten
// option fields.
class MLawOfSinesAreaGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MLawOfSinesAreaGenerator)

public:
    enum Option {
        optMultipleChoice,
        optSize,
        optFormat,
        optIncludeUnits,
        alwaysNameABC,
        givenSSS,
        givenSAS,
        givenAAS,
        givenASA,
        givenSSA,
        optionCount
    };
    enum Case { caseSSS, caseSAS, caseAAS, caseASA, caseSSA };
    enum { kindCode = 312 };

    MLawOfSinesAreaGenerator();
    ~MLawOfSinesAreaGenerator() override;

    MQuestion* generateQuestion() override;

    // The largest drawn side of a size position; 13 outside the table.
    static int maxSideOf(int size);

    // The triangle of the question in hand. Vertex k is letter k; side k
    // joins vertex k and k + 1 and lies opposite vertex k + 2 (c, a, b).
    double angles[3] = {0, 0, 0};
    double sides[3] = {0, 0, 0};
    int angleGiven[3] = {0, 0, 0};
    int sideGiven[3] = {0, 0, 0};
    double area = 0;
    int givenCase = caseSAS;
    CString unitText;
    char vertexLetters[4] = "ABC";
    char sideLetters[4] = "cab";

protected:
    // A stored record with every given case off keeps side-angle-side.
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    // The case to draw: a random enabled one, side-angle-side when none is.
    int chooseCase() const;
    // One draw of the case's numbers; false when a condition of the case fails.
    bool drawCase(qint32 signature[6]);
    bool drawSss(qint32 signature[6]);
    bool drawSas(qint32 signature[6]);
    bool drawAngleAngle(bool sideBetween, qint32 signature[6]);
    bool drawSsa(qint32 signature[6]);
    double drawnSide() const;
    // The three half products, rounded, agree.
    bool areasAgree() const;
    std::unique_ptr<MTriangle> makeFigure() const;
    void labelFigure(MTriangle& figure) const;
    MMathList makeTextBody() const;
    MMathList areaText(double value) const;
    MMathList wrongChoice() const;
};
