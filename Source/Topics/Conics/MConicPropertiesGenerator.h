#pragma once

// The frame of the conic property topics: a conic drawn for each question,
// its equation as the body, its answer lines or a graph choice with the
// lines beside the plane, and, when the student gets a plane, the blank work
// plane with the answer overlay. A topic supplies the draw, the forms, the
// answer lines and the drawing of its conic.

#include <functional>
#include <memory>
#include <vector>

#include "Topics/MClassicTopic.h"
#include "Topics/MGraphQuestionPlanes.h"

class MConicSection;
class MExpQuestion;
class MGeometryGraph;
class MMathList;
class MVerticalList;

// An identify option and the name of its property in the texts.
struct MNamedProperty
{
    int option;
    const char* name;
};

class MConicPropertiesGenerator : public MClassicGenerator
{
public:
    ~MConicPropertiesGenerator() override;

    // The planes made for the question being built, held until the question
    // takes them.
    std::unique_ptr<MGeometryGraph> workGraph;
    std::unique_ptr<MGeometryGraph> answerGraph;
    // The form the question's equation is shown in, and the properties asked.
    int formShown = 0;
    int propertyCount = 0;

protected:
    explicit MConicPropertiesGenerator(const MOptionTable& table);

    // The conic, its marks and the answer label on a plane of the size.
    virtual void drawAnswerOnGraph(MGeometryGraph& graph, const MConicSection& conic, int size) const = 0;

    // Counts the identify options first..last that are 1 and picks the form
    // shown from the given form: "any" (2) shows the standard or general form
    // 30 times in 100, else the scrambled general form.
    void startPropertyDraw(int firstIdentify, int lastIdentify, int givenForm);
    // The prompt of the question and the set's directions and title, for a
    // conic of the plural name whose asked properties are listed in order.
    void setPropertyTexts(const char* plural, const std::vector<MNamedProperty>& named, int givenForm,
                          bool sketch, CString& prompt);

    // The blank plane for the student and the overlay of the conic's drawing.
    void makePlanes(const MConicSection& conic);
    // The conic drawn on a choice plane, as a choice.
    MMathList graphChoice(const MConicSection& conic);
    // The conic's equation in the form shown (standard, general, scrambled
    // general) as the body; the planes are made only when withPlanes, for a
    // question that hands them on.
    MMathList propertyBody(const MConicSection& conic, bool withPlanes);
    // A nearby conic of the base (perturb with the arguments), redrawn until
    // it fits the -8..8 plane when fit; false when the redraws ran out.
    template <class Conic, class... Args>
    static bool perturbedVariant(const Conic& base, Conic& out, bool fit, Args... args)
    {
        out = base;
        out.perturb(args...);
        for (int tries = 0; fit && !out.fitsInSquare(8); ++tries) {
            if (tries >= maxRedraws)
                return false;
            out = base;
            out.perturb(args...);
        }
        return true;
    }
    // The answer lines at the font size beside a plane of the size, when
    // anything is asked.
    void appendAnswerLabel(MGeometryGraph& graph, const MVerticalList& lines, int fontSize, int size) const;
    // The question with the conic's duplicate key (and the fourth int) as
    // its signature, the prompt, the planes when made, the body and the
    // answer as choice 0.
    std::unique_ptr<MExpQuestion> startPropertyQuestion(int kindCode, const MConicSection& conic,
                                                        const CString& prompt, const MMathList& body,
                                                        const MMathList& answer, qint32 fourthInt = 0);
    // Wrong choices from index n on until five stand, each from makeWrong
    // (empty: the draw gave up); false when the question must be dropped.
    bool addWrongChoices(MExpQuestion& question, int n, const std::function<MMathList()>& makeWrong);
    // The working space: 480 under the student's plane, the lines of the
    // properties without a sketch, else room to sketch them.
    void setWorkingSpace(MExpQuestion& question, bool sketch, bool provideGraph);

private:
    MGraphQuestionPlanes m_planes;
};
