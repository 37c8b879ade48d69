#pragma once

// Classifying conic sections: the equation of a random parabola, circle,
// ellipse or hyperbola, whose kind the student names, whose standard form
// the student writes, which the student sketches, and whose centre,
// vertices, foci, radius, latus rectum or eccentricity the student states,
// as the teacher asks. The answer is the lines asked, or a small plane with
// the conic drawn and the lines beside it; with a plane to draw on, the
// answer key lays the red drawing over the student's plane. Wrong choices are
// nearby conics of the same kind, conics of another kind with the same
// centre and axes, or fresh conics; naming alone offers the other names.

#include <memory>
#include <vector>

#include "Topics/Conics/MConicPropertiesGenerator.h"
#include "Topics/MTopicRegistration.h"

class MConicSection;
class MExpQuestion;
class MGeometryGraph;
class MMathList;
class MVerticalList;

namespace Ui {
class MClassifyConicsOptions;
}

class MClassifyConicsOptions : public MClassicFormOptions<Ui::MClassifyConicsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

    // The dialog's rules on a record of options: some kind is allowed, no
    // standard form is asked of an equation given in it, each identify part
    // only with a kind it applies to, something is always asked, and the
    // student's plane comes only with a sketch. True when a value changed.
    static bool applyRules(std::vector<qint32>& values);

protected:
    MAfterRules applyDialogRules() override;
};

class MClassifyConicsGenerator : public MConicPropertiesGenerator
{
    PLETHIC_TOPIC_CLASS(MClassifyConicsGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optGivenForm,
        optUseParabola,
        optUseCircle,
        optUseEllipse,
        optUseHyperbola,
        optCenterAtOrigin,
        optNameConic,
        optWriteEquation,
        optSketchGraph,
        optProvideGraph,
        optIdentifyEccentricity,
        optIdentifyCenter,
        optIdentifyVertices,
        optIdentifyFoci,
        optIdentifyRadius,
        optIdentifyLatusRectum,
        optionCount
    };
    enum Form { standardForm, generalForm, scrambledForm };
    enum { kindCode = 333 };

    MClassifyConicsGenerator();
    ~MClassifyConicsGenerator() override;

    MQuestion* generateQuestion() override;

    // The lines of the parts asked that apply to the conic's kind; empty when
    // none does.
    MMathList conicParts(const MConicSection& conic) const;
    // The parts' lines, or with a sketch a choice plane with the conic drawn
    // and the lines beside it.
    MMathList answerFor(const MConicSection& conic);

    // The conic of the question being built. propertyCount (of the frame)
    // holds the parts asked: naming, the equation and the identify parts,
    // whether or not they apply to the drawn kind.
    std::unique_ptr<MConicSection> currentConic;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool flag(int option) const { return this->option(option) == 1; }
    // A conic of a kind that some asked part applies to (a parabola when no
    // kind is allowed), centred at the origin as the option says unless
    // ignoreOrigin.
    std::unique_ptr<MConicSection> pickConic(bool ignoreOrigin) const;
    void drawAnswerOnGraph(MGeometryGraph& graph, const MConicSection& conic, int size) const override;
    void composeDirections(CString& prompt);
    // The other kind names, as lines like the answer's; for a question that
    // asks the name alone.
    void addNameChoices(MExpQuestion& question) const;
    // A conic near the question's, one of another kind on the same centre
    // and axes, or a fresh one.
    std::unique_ptr<MConicSection> wrongCandidate() const;
    // A wrong answer; empty when the draws gave up.
    MMathList makeWrongChoice();
};
