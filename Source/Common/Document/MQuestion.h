#pragma once

// MQuestion: one question of a question set, without its content. It knows its
// number, its type (multiple choice, free response or not yet chosen), the
// working space below it, what it knows of its choices (how many exist and are
// shown, their letters, which one reads "None of these"), whether its answer is
// shown, when a teacher last edited it and its signature, by which the
// generators recognise duplicates. The content and all drawing belong to
// MExpQuestion, the one concrete question class.

#include <memory>
#include <vector>

#include <QDateTime>
#include <QRect>

#include "Common/Document/MHitArea.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Printable/MPrintable.h"

class CArchive;
class MVeltraQuestionContent;
class QGridLayout;
class QPainter;

class MQuestion : public CObject, public MPrintable
{
public:
    enum { multipleChoiceType = 8, freeResponseType = 9, noTypeType = 10 };
    static constexpr qint32 currentSchema = 4;

    MQuestion();
    // Takes every field; the hit area's size only while the layout is valid, and
    // the copy is on page 0 until it is laid out again.
    MQuestion(const MQuestion& other);
    MQuestion& operator=(const MQuestion&) = delete;
    ~MQuestion() override;

    void assign(const MQuestion& other);
    // Every field back to its default.
    void resetFields();

    void serialize(CArchive& ar) override;

    // Overridable operations.
    // n outside 2..5 gives 0 and changes nothing; else the shown count becomes
    // min(n, numChoices), which is returned.
    virtual int setNumChoicesShown(int n);
    // A diagnostic window showing the question in its four states.
    virtual void showStatesDialog();
    virtual void invalidateLayout();
    virtual bool hasEqualChoiceValues(bool ignore) const = 0;
    virtual bool choicesAreBlank() const = 0;
    virtual bool containsNodeKind(int kind) const;
    virtual bool containsFigure() const;
    virtual void scrambleChoices(bool once) = 0;
    // Position is the top-left corner; the result is (width, height).
    virtual CSize paintQuestion(QPainter* painter, CSize position, bool measureOnly, bool showNumber,
                                bool compact) = 0;
    virtual CSize paintAnswer(QPainter* painter, CSize position, bool measureOnly) = 0;
    // Whether the measured height grows and shrinks with the working space by
    // as much as the working space does, and nothing else of the size moves.
    virtual bool heightFollowsWorkSpace() const { return false; }
    // What the online platform receives of this question.
    virtual std::unique_ptr<MVeltraQuestionContent> exportContent() = 0;
    virtual void reservedHook() {}

    // MPrintable: the whole question hangs below the position.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;

    // Setters; each refuses bad values with false and leaves the question as it was.
    bool setNumber(int n);
    bool setWorkSpaceHeight(int h);
    void adjustWorkSpaceHeight(int delta);
    bool setQuestionType(int t);
    // The form used when a whole set changes type: 8 and 10 need real choices.
    bool applyQuestionType(int t);
    bool setNumChoices(int n);
    void setChoiceLetters(const char letters[5]);
    void choiceLetters(char letters[5]) const;
    void pickNoneOfTheseChoice();
    void setSignature(int kindCode, int p1, int p2, int p3, int p4, int p5, int p6);
    bool sameSignature(const MQuestion& other) const;
    // The kind code and the six signature ints, as a value to keep and compare.
    std::vector<qint32> signature() const;
    void setPrompt(const char* text);
    void setModifiedTime(const QDateTime& time);
    void recordPreferences();

    bool isFreeResponseWithChoices() const;
    bool isMultipleChoice() const { return questionType == multipleChoiceType; }
    bool hitTest(int page, CSize point, QRect& out) const;
    // The pixel rectangle, relative to the question's origin at that zoom, that
    // the drawn question covers (its working space included).
    QRect renderToImage(int zoomPercent, bool compact);

    qint32 workSpaceHeight = 480;
    qint32 number = 0;
    qint32 numbered = 1;
    qint32 questionType = noTypeType;
    qint32 numChoicesShown = 4;
    qint32 numChoices = 5;
    qint32 choiceIsNoneOfThese = -1;
    qint32 allowChoiceIsNoneOfThese = 1;
    char choiceLetter[5] = {'A', 'B', 'C', 'D', 'E'};
    CString prompt;
    qint32 answerRevealed = 0;
    qint32 promptShown = 0;
    qint32 layoutValid = 0;
    MHitArea hitArea;
    qint32 modificationStatus = 1;
    QDateTime lastModifiedDateTime;
    qint32 preferenceUnits = 0;
    qint32 preferenceVariablePreference = 0;
    qint32 questionKindCode = 0;
    qint32 signatureParams[6] = {0, 0, 0, 0, 0, 0};

protected:
    // Adds the rows of a subclass to the states window, from the given grid row.
    virtual void addStateRows(QGridLayout* grid, int row);

private:
    void readNamedValues(CArchive& ar);
    void changeWorkSpaceHeight(int h);
};
