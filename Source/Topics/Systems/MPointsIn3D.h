#pragma once

// Points in three dimensions: one point with integer coordinates in -4..4 on
// oblique axes, whose location the student describes in words, names from a
// drawing, or plots.

#include <memory>

#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class M3DGraph;
class MMathList;

namespace Ui {
class MPointsIn3DOptions;
}

class MPointsIn3DOptions : public MClassicFormOptions<Ui::MPointsIn3DOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MPointsIn3DGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MPointsIn3DGenerator)

public:
    enum Option { optMultipleChoice, optGuideStyle, optComplexity, optProvideGraph, optionCount };
    enum Complexity { describe, name, plot };
    enum GuideStyle { baseAndAltitude, threeArrows, box };
    enum { kindCode = 322, range = 4, workSize = 2880, answerSize = 1872, unit = 360, red = 255 };

    MPointsIn3DGenerator();
    ~MPointsIn3DGenerator() override;

    MQuestion* generateQuestion() override;

    // "2 forward, 3 left, 1 up": the location from the origin in words.
    static CString locationText(int x, int y, int z);

private:
    bool buildQuestionParts(MMathList& body, MMathList& answer, qint32 signature[6]);
    MMathList buildBody();
    MMathList answerFor(int x, int y, int z) const;
    std::unique_ptr<M3DGraph> axesWithPoint(double size, int x, int y, int z, qint32 colour) const;
    MMathList wrongChoice() const;

    int m_x = 1;
    int m_y = 1;
    int m_z = 1;
    std::unique_ptr<M3DGraph> m_workAxes;
    std::unique_ptr<M3DGraph> m_answerAxes;
};
