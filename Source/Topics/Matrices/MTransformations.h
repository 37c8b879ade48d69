#pragma once

// Geometric transformations: a lattice triangle or quadrilateral with
// lettered vertices and one translation, reflection, rotation about the
// origin or dilation about the origin; the rule is written, the image graphed
// or its vertices found. Four preset classes keep one kind of transformation.

#include <memory>
#include <vector>

#include <QVector>

#include "Common/Expression/MExpression.h"
#include "Common/Printable/MPoint.h"
#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MGeometryGraph;
class MMathList;
class MPolygon;
class MShape;

namespace Ui {
class MTransformationsOptions;
}

class MTransformationsOptions : public MClassicFormOptions<Ui::MTransformationsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MTransformationsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MTransformationsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optGiven,
        optDirection,
        optComplexity,
        optTranslation,
        optReflection,
        optRotation,
        optDilation,
        optAxes,
        optYX,
        optYNegX,
        optionCount
    };
    enum { kindCode = 305 };
    enum Kind { kindTranslation = 1, kindReflection, kindRotation, kindDilation };

    MTransformationsGenerator();
    ~MTransformationsGenerator() override;

    MQuestion* generateQuestion() override;

    // The rule of the current transformation as one line.
    void ruleText(MMathList& out) const;

    // The working state of the question built last.
    int kind = kindTranslation;
    std::unique_ptr<MPolygon> figure;
    std::unique_ptr<MPolygon> image;
    CString letters;
    CString imageLetters;
    int tx = 0;
    int ty = 0;
    MPoint lineA;
    MPoint lineB;
    int angle = 90;
    MExpression factor;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    int pickTransformation();
    bool makeFigure(int& s1, int& s2, int& s3);
    void makeParameters(int& p1, int& p2, bool forWrongChoice);
    void applyTransformation();
    // The question's body and its answer, with the work and answer shapes a
    // figure question shows; a wrong choice asks for the answer alone.
    void buildLists(MMathList& body, MMathList& answer);
    void buildChoice(MMathList& answer) const;
    void figureBounds(int& left, int& right, int& bottom, int& top) const;
    MPolygon* drawnPolygon(const MPolygon& polygon, const CString& names, const char* suffix,
                           double units) const;
    MGeometryGraph* plane(int size, const char* name) const;
    void addDilationChoices(int& i, MExpQuestion& question, std::vector<QVector<MPoint>>& taken) const;

    CString m_prompt;
    std::unique_ptr<MShape> m_workShape;
    std::unique_ptr<MShape> m_answerShape;
};

class MTransformationTranslationGenerator : public MTransformationsGenerator
{
    PLETHIC_TOPIC_CLASS(MTransformationTranslationGenerator)

public:
    MTransformationTranslationGenerator();
    ~MTransformationTranslationGenerator() override;
};

class MTransformationRotationGenerator : public MTransformationsGenerator
{
    PLETHIC_TOPIC_CLASS(MTransformationRotationGenerator)

public:
    MTransformationRotationGenerator();
    ~MTransformationRotationGenerator() override;
};

class MTransformationReflectionGenerator : public MTransformationsGenerator
{
    PLETHIC_TOPIC_CLASS(MTransformationReflectionGenerator)

public:
    MTransformationReflectionGenerator();
    ~MTransformationReflectionGenerator() override;
};

class MTransformationDilationGenerator : public MTransformationsGenerator
{
    PLETHIC_TOPIC_CLASS(MTransformationDilationGenerator)

public:
    MTransformationDilationGenerator();
    ~MTransformationDilationGenerator() override;
};
