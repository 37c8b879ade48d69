#pragma once

// MGenerator: one question set of the worksheet. It owns the questions it made,
// keeps the options that made them (the topic subclass's fields) and the set's
// presentation (start number, directions, working space), and makes new
// questions on demand: for the options dialog's samples, for the thread pool
// (on worker copies of itself) and for single regenerations. Topics supply
// generateQuestion and the transfer of their options to and from their dialog.

#include <atomic>
#include <memory>
#include <vector>

#include <QByteArray>

#include "Common/Document/MHitArea.h"
#include "Common/ObjectModel/CObList.h"
#include "Common/ObjectModel/CString.h"

class MQuestion;
class MQueryOptions;
class MReadOnlyGenerator;
class MVeltraQuestionSetRecord;

class MGenerator : public CObject
{
public:
    // Question types, as the questions hold them.
    enum { multipleChoiceType = 8, freeResponseType = 9, noTypeType = 10, mixedType = 11 };
    // The most questions one set holds (its options dialog and scaling keep to it).
    static constexpr int maxQuestionCount = 100;

    MGenerator();
    ~MGenerator() override;
    MGenerator(const MGenerator&) = delete;
    MGenerator& operator=(const MGenerator&) = delete;

    // Schema 3: int32 3, then one named-value list: "startNum" INT, "directions"
    // STRING, "m_nSpaceTrailing" INT, "p_strCustomDirections" STRING,
    // "p_bUseCustomDirections" INT, "description" STRING, "questionList" OBJECT.
    // Schemas 1 and 2 (read only) are plain fields in that order, the
    // description only in schema 2, then the question list's own record.
    // A topic's override calls this first, then writes its own options.
    void serialize(CArchive& ar) override;

    virtual void setQuestionType(int type);
    virtual int commonQuestionType() const;
    virtual int queryOptionsAndGenerate(bool editing, bool showAddContinue, int count,
                                        const CString& buttonText);
    virtual void invalidateLayout();
    // A new question from the current options (owned by the caller); null when
    // the topic could not finish one.
    virtual MQuestion* generateQuestion() = 0;
    virtual void optionsToDialog() = 0;
    // Builds the options dialog of a set made without one (a worker copy):
    // a new object of the class is made as usual and its dialog, set up by
    // the topic's constructor, passes to this set with this set's options.
    // True when the set has its dialog.
    bool createOptionsDialog();
    // Moves the dialog of built, a new object of this class, to this set
    // without one; false when the class keeps no dialog this way.
    virtual bool takeOptionsDialog(MGenerator& built);
    // Deletes the options dialog, the options kept, when the class builds it
    // again on demand (takeOptionsDialog): the round trip releases it, so a
    // set of the worksheet holds none while it is not shown, like a set read
    // back. The classes that cannot build it again keep theirs.
    virtual void releaseOptionsDialog();
    virtual void dialogToOptions() = 0;
    virtual QByteArray settingsBytes();
    virtual CString topicName() const;
    virtual CString sourceProductName() const;
    virtual CString className() const;

    // Making questions.
    MQuestion* makeQuestion();
    bool isConstructionOrInduction() const;
    bool isExemptFromEqualChoices() const;
    int addQuestionIfUnique(MQuestion* question);
    bool hasQuestionWithSignature(const MQuestion& question) const;
    MQuestion* regenerateQuestion(MQuestion* old);
    int replaceQuestion(MQuestion* old, MQuestion* replacement);

    // Set-wide operations.
    int deleteQuestion(MQuestion* question);
    int removeLastQuestion();
    void renumberQuestions();
    int setStartNumber(int number);
    bool shuffleQuestions();
    int moveQuestion(MQuestion* dragged, MQuestion* target);
    int swapQuestions(MQuestion* a, MQuestion* b);
    void setSpacing(int height);
    void adjustSpacing(int delta);
    void setAnswersRevealed(bool revealed);
    void restoreQuestionLayout(const CObList* oldQuestions);
    void takeQuestions(CObList& list);
    void setDirections(const CString& text);
    void scrambleAllChoices();
    void setNumChoicesShownAll(int count);

    // Queries.
    CString currentDirections() const;
    bool hasDirections() const { return !currentDirections().isEmpty(); }
    int questionCount() const { return questionList.getCount(); }
    MQuestion* questionAt(int index) const;
    MQuestion* questionByNumber(int number) const;
    bool containsQuestion(const MQuestion* question) const;
    int numberedQuestionCount() const;
    bool allQuestionsOfType(int type) const;
    bool allQuestionsWithoutChoices() const;
    bool anyQuestionWithoutChoices() const;
    bool anyQuestionFreeResponseWithChoices() const;
    bool anyQuestionContainsNodeKind(int kind) const;
    bool hitTestDirections(int page, const CSize& point) const;
    // The first question whose drawn area holds the point; null when none does.
    MQuestion* hitTestQuestions(int page, const CSize& point) const;

    // Worker copies: n fresh objects of this class carrying the options but no
    // questions, read from one stored image of this set. A topic builds no
    // options dialog for them: they generate from the options read from the
    // image, which are the ones its dialog would hold, and a copy that becomes
    // a set of the worksheet builds its dialog when it is first opened
    // (createOptionsDialog).
    std::vector<std::unique_ptr<MGenerator>> makeWorkerCopies(int count);
    // The stored image the copies are read from (this set's thread only, as
    // its questions are set aside meanwhile), and one copy read from it, which
    // any thread may make; null when the topic cannot read its image.
    QByteArray workerImage();
    std::unique_ptr<MGenerator> copyFromWorkerImage(const QByteArray& image) const;
    // True on this thread while a worker copy is being made: a topic's
    // constructor then builds no options dialog.
    static bool makingCopyWithoutDialog();
    // Marks the making of dialog-less sets on this thread for the life of the
    // guard, also when reading throws: the worker copies, and the sets a
    // stored worksheet is read back into, which build their dialog when first
    // opened like a copy that joined the worksheet.
    class WithoutDialogs
    {
    public:
        WithoutDialogs();
        ~WithoutDialogs();
        WithoutDialogs(const WithoutDialogs&) = delete;
        WithoutDialogs& operator=(const WithoutDialogs&) = delete;

    private:
        bool m_kept;
    };

    // The set written with its questions aside and start number 0; sets with
    // equal keys have equal options and presentation.
    QByteArray optionsKey();

    // What the online platform receives of this set besides its questions.
    std::unique_ptr<MVeltraQuestionSetRecord> exportSummary();
    // The read-only form of this set that stands for it in a stored worksheet.
    std::unique_ptr<MReadOnlyGenerator> makeReadOnlyCopy();

    // Generation on a worker copy watches this flag (set by the controller when
    // generation ends) inside its attempt loops; null outside generation.
    void setStopFlag(const std::atomic<bool>* flag) { m_stopFlag = flag; }
    bool stopRequested() const { return m_stopFlag && m_stopFlag->load(); }

    CObList questionList;
    qint32 startNum = 0;
    CString directions;
    CString description;
    CString p_strCustomDirections;
    qint32 p_bUseCustomDirections = 0;
    qint32 answersRevealed = 0;
    qint32 m_nSpaceTrailing = 480;
    // Where the directions were last drawn; cleared when they change.
    MHitArea directionsArea;
    // The topic's options dialog; created and released by the topic class.
    MQueryOptions* optionsDialog = nullptr;

protected:
    void deleteAllQuestions();
    // The width of a figure or text block across the worksheet's column, and
    // across half of it (a word problem's text beside its choices), in twips.
    static int figureWidth();
    static int halfFigureWidth();

private:
    void loadNamedValues(CArchive& ar);
    bool takeLoadedQuestions(CObList& list);
    void loadPlainFields(CArchive& ar, qint32 schema);
    MQuestion* makeQuestionAttempt();

    const std::atomic<bool>* m_stopFlag = nullptr;
};
