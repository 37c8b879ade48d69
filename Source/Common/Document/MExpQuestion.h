#pragma once

// MExpQuestion: the question class of every topic. It holds the content of a
// question (a body line of math objects, five choices with the correct one
// marked, optional graphs, a number line and figures) and everything that
// depends on it: choice editing that refuses duplicates, the blank-choice and
// equal-value tests, scrambling, the stored form, deep copies, and measuring and
// drawing the question, its choices and its answer-key entry.

#include <memory>
#include <vector>

#include "Common/Document/MQuestion.h"
#include "Common/Expression/MMathList.h"

class MGeometryElement;
class MGraph;
class MLineGraph;
class MMathObject;
class MShape;
class MVeltraContentPart;

class MExpQuestion : public MQuestion
{
    PLETHIC_REGISTERED_CLASS(MExpQuestion)

public:
    static constexpr qint32 currentSchema = 4;

    MExpQuestion();
    MExpQuestion(const MExpQuestion& other);
    MExpQuestion& operator=(const MExpQuestion&) = delete;
    ~MExpQuestion() override;

    // Deep copy of another question's fields and content (choicesHidden excepted).
    void assignFrom(const MExpQuestion& other);
    // Base fields and content back to their defaults; the owned objects are
    // forgotten, not deleted (callers delete them first).
    void resetContent();

    void serialize(CArchive& ar) override;

    // Body.
    void setQuestion(const MMathList& list);
    MMathList questionBody() const;
    CString questionText() const;

    // Choices. i is 0..4; a refused choice (bad index or duplicate) returns false
    // and changes nothing. correct makes choice i the correct one.
    bool replaceChoice(int i, const MMathList& list, bool correct);
    bool setChoiceList(int i, const MMathList& list, bool correct);
    bool setChoice(int i, const MMathObject& item, bool correct);
    bool setChoiceByHash(int i, const MMathList& list, bool correct);
    bool setShapeChoice(int i, const MMathList& list, bool correct);
    // Other names the topics use for the same setters.
    bool setChoiceText(int i, const MMathList& list, bool correct)
    {
        return setChoiceByHash(i, list, correct);
    }
    bool setChoiceByValue(int i, const MMathList& list, bool correct)
    {
        return setShapeChoice(i, list, correct);
    }
    bool choice(int i, MMathList& out) const;
    const MMathList& choiceList(int i) const { return choices[i < 0 || i > 4 ? 0 : i]; }
    CString choiceText(int i) const;
    int correctChoice() const { return correctIndex; }

    // Figures.
    MShape* createWorkShape(const MGeometryElement& element);
    void setWorkShape(MShape* shape);
    MShape* createAnswerShape(const MGeometryElement& element);
    void setAnswerShape(MShape* shape);
    void setMultipleChoiceShape(MShape* shape);
    void setGraph(MGraph* newGraph);
    void setNumberLine(MLineGraph* line);
    void setAnswerGraph(MGraph* newGraph);
    void setAlwaysShowWorkShape(int on) { alwaysShowWorkShape = on; }
    void setShowAnswerWithWorkShape(int on) { stillShowAnswerWithWorkShape = on; }

    // Tests.
    bool isTextOnly() const;
    // Two of the first numChoices choices that are each one expression have
    // one value (anyTwoEqualInValue): two numbers alike to a few units in
    // the last place, or expressions in letters (or with i) that agree at
    // every point of MPointValues, however they are written.
    bool choiceValuesCoincide() const;
    bool compactChoicesFit(int width);
    // Trims choices that would not fit on a page and the working space of a
    // multiple-choice question that would push it past one.
    void fitChoices();

    // MQuestion.
    int setNumChoicesShown(int n) override;
    void showStatesDialog() override;
    void invalidateLayout() override;
    bool hasEqualChoiceValues(bool ignore) const override;
    bool choicesAreBlank() const override;
    bool containsNodeKind(int kind) const override;
    bool containsFigure() const override;
    void scrambleChoices(bool once) override;
    CSize paintQuestion(QPainter* painter, CSize position, bool measureOnly, bool showNumber,
                        bool compact) override;
    CSize paintAnswer(QPainter* painter, CSize position, bool measureOnly) override;
    bool heightFollowsWorkSpace() const override;
    std::unique_ptr<MVeltraQuestionContent> exportContent() override;

    // One placed choice of a row or grid: its extent and its baseline start.
    struct PlacedChoice
    {
        MExtent extent;
        int x = 0;
        int y = 0;
    };
    struct ChoiceBlock
    {
        std::vector<PlacedChoice> placed;
        int width = 0;
        int height = 0;
    };
    bool layOutChoicesInRow(QPainter* painter, int startX, int startY, int room, ChoiceBlock& block);
    bool layOutChoicesInGrid(QPainter* painter, int startX, int startY, int room, bool compact,
                             ChoiceBlock& block);
    bool placeChoiceGrid(const std::vector<MExtent>& extents, int first, int second, int startX, int startY,
                         int room, bool forced, ChoiceBlock& block) const;
    void drawPlacedChoices(QPainter* painter, const ChoiceBlock& block, int& cursor, bool measureOnly);

    MMathList body;
    MMathList choices[5];
    MGraph* graph = nullptr;
    MLineGraph* numberLine = nullptr;
    MGraph* answerGraph = nullptr;
    MShape* workShape = nullptr;
    qint32 alwaysShowWorkShape = 0;
    MShape* answerShape = nullptr;
    MShape* multipleChoiceShape = nullptr;
    MMathList specialAnswer;
    qint32 stillShowAnswerWithWorkShape = 0;
    qint32 correctIndex = 0;
    bool choicesHidden = false;
    // The question's own directions, written by topics that compose them per
    // question; empty by default. It is copied with the question but has no
    // place in the stored form, so a reopened question has none.
    CString directions;

protected:
    void addStateRows(QGridLayout* grid, int row) override;

private:
    // Sizes of the parts of the question that neither its number, nor its
    // working space, nor its place on the page change. They are kept while the
    // content is unchanged, so a question that is renumbered, respaced or moved
    // measures only its number again. Every change of the content forgets them
    // (the setters, scrambling, loading, invalidateLayout); a choice's size
    // also remembers the letter and the "None of these" mark it was measured
    // with, and the answer's size the list it measured. Compact pictures
    // neither use nor keep them. Each size holds the layoutCacheMark() of the
    // symbols it was measured with (0 when none is kept) and serves by the rule
    // of the layout caches (layoutCacheServes): a picture of the online export
    // drawn with Unicode symbols never leaves its sizes to the window.
    struct ChoiceSize
    {
        int mark = 0;
        char letter = 0;
        bool noneOfThese = false;
        MExtent extent;
    };
    struct PartSizes
    {
        int bodyMark = 0;
        MExtent body;
        int graphMark = 0;
        MExtent graph;
        int numberLineMark = 0;
        MExtent numberLine;
        // The work figure combined with the answer figure, and where the work
        // figure stands in it.
        int workFigureMark = 0;
        CSize workFigure;
        int workOffsetMark = 0;
        int workDx = 0;
        int workDy = 0;
        int choiceFigureMark = 0;
        CSize choiceFigure;
        ChoiceSize choices[5];
        const MMathList* answerList = nullptr;
        int answerMark = 0;
        MExtent answer;
    };
    void forgetPartSizes() { m_parts = PartSizes(); }
    MExtent bodySize(QPainter* painter);
    MExtent graphSize(QPainter* painter, int position[2]);
    MExtent numberLineSize(QPainter* painter, int position[2]);
    CSize workFigureSize();
    void workFigureOffset(int& dx, int& dy);
    CSize choiceFigureSize();
    MExtent answerSize(QPainter* painter, const MMathList& answer);

    PartSizes m_parts;
    bool m_partsInUse = false;

    void deleteOwned();
    void copyContentFrom(const MExpQuestion& other);
    bool acceptChoice(int i, const MMathList& list, bool correct);
    void readContent(CArchive& ar, qint32 schema);
    // Painting helpers (MQuestionPaint.cpp).
    MExtent measureChoiceLine(QPainter* painter, int i);
    void drawChoiceLine(QPainter* painter, int i, int x, int y);
    void drawMarker(QPainter* painter, int x, int y);
    int paintGraphs(QPainter* painter, int x0, int& cursor, int& right, const MExtent& head,
                    bool measureOnly);
    int paintFigures(QPainter* painter, int x0, int& cursor, int& right, const MExtent& head,
                     bool measureOnly);
    bool showsAnswerInContext() const;
    int paintAnswerInContext(QPainter* painter, int x0, int cursor, const MExtent& head, int columnRight,
                             bool draw);
    void paintChoices(QPainter* painter, int x0, int& cursor, int& right, int minWidth, bool measureOnly,
                      bool compact);
    const MMathList& freeResponseAnswer() const;
    // Export helpers (MExpQuestionExport.cpp).
    std::unique_ptr<MVeltraContentPart> exportVariant(int type, bool revealed, bool picture);
    bool answerShownByGraphs() const;
};
