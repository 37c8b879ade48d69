#pragma once

// The frame of the conic property topics: a conic drawn for each question,
// its equation as the body, its answer lines or a graph choice with the
// lines beside the plane, and, when the student gets a plane, the blank work
// plane with the answer overlay. A topic supplies the draw, the forms, the
// answer lines and the drawing of its conic.

#include <memory>

#include "Topics/MClassicTopic.h"
#include "Topics/MGraphQuestionPlanes.h"

class MConicSection;
class MExpQuestion;
class MGeometryGraph;
class MMathList;
class MVerticalList;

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

    // The blank plane for the student and the overlay of the conic's drawing.
    void makePlanes(const MConicSection& conic);
    // The conic drawn on a choice plane, as a choice.
    MMathList graphChoice(const MConicSection& conic);
    // The answer lines at the font size beside a plane of the size, when
    // anything is asked.
    void appendAnswerLabel(MGeometryGraph& graph, const MVerticalList& lines, int fontSize, int size) const;
    // The question with the conic's duplicate key as its signature, the
    // prompt, the planes when made, the body and the answer as choice 0.
    std::unique_ptr<MExpQuestion> startPropertyQuestion(int kindCode, const MConicSection& conic,
                                                        const CString& prompt, const MMathList& body,
                                                        const MMathList& answer);

private:
    MGraphQuestionPlanes m_planes;
};
