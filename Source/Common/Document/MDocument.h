#pragma once

// MDocument: the one open worksheet. It holds the question sets in worksheet
// order, the paper, margins and columns, the heading and the flags that control
// how the worksheet is shown. Every worksheet command works through it and then
// calls setModified, whose changed() makes the main window take an undo
// snapshot and refresh its views. The merge command and the undo restore also
// make short-lived instances and move their content over.
//
// The operations are split by concern: settings and queries (MDocument.cpp),
// page layout and painting (MDocumentLayout.cpp), the file format
// (MDocumentFile.cpp), the set operations (MDocumentOperations.cpp) and
// scaling and fitting (MDocumentScaling.cpp).

#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QSizeF>
#include <QString>

#include "Common/Context/MMessageReport.h"
#include "Common/Document/MWorksheetHeading.h"
#include "Common/ObjectModel/CObList.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/ObjectModel/MNotation.h"

class CArchive;
class MGenerator;
struct MLayoutMarks;
class MPageLayout;
class MQuestion;
class MSetStoreReuse;
struct MWorksheetMaker;
class QIODevice;
class QPainter;

class MDocument : public QObject
{
    Q_OBJECT

public:
    // Kinds of the messages the document reports to the teacher.
    enum MessageKind {
        warningMessage = MMessageReport::warningMessage,
        informationMessage = MMessageReport::informationMessage,
        questionMessage = MMessageReport::questionMessage
    };
    // Answers of a question message.
    enum { answerNo = MMessageReport::answerNo, answerYes = MMessageReport::answerYes };
    // Receives every message box of the document; its result answers a question.
    using MessageReporter = MMessageReport::Reporter;

    explicit MDocument(QObject* parent = nullptr);
    ~MDocument() override;
    MDocument(const MDocument&) = delete;
    MDocument& operator=(const MDocument&) = delete;

    // Message boxes go through one function (MMessageReport), so tests can
    // answer them. Without a reporter they are shown over the main window.
    static void setMessageReporter(MessageReporter reporter);
    static int reportMessage(int kind, const QString& title, const QString& text);
    // The read-only notice after loading; with a reporter set it is reported as
    // an information message titled "Read-Only Questions" instead.
    static void showReadOnlyNotice();

    // The container, by the archive's direction (MDocumentFile.cpp).
    virtual bool serialize(CArchive& ar);

    void reset();
    // Takes over the whole content of another document (sets, settings,
    // heading); the other is left empty. Used to apply a load that succeeded.
    void takeContentFrom(MDocument& other);
    // Trades the content with another document: the sets with the marks of
    // their last measurement, the settings the content stores and the
    // heading. The layout choice and the modified flag stay with each.
    void swapContentWith(MDocument& other);
    void deleteAllSets();

    // Settings: each changes only its own field and emits nothing.
    void setPageSize(int code);
    void setOrientation(int value);
    bool setMargins(const CRect& value);
    bool setNumColumns(int n);
    void setStartNum(int n);
    void setVersionNumber(int n);
    void setHeading(const MHeading& value);
    void setTightLayout(int value);
    void setAnswersRevealed(bool revealed);
    void setQuestionTypeAll(int type);
    void setNumChoicesShownAll(int n);
    void setSpacingAll(int h);
    void setModified(bool m);
    // Marks the worksheet modified by a change that leaves the sets before
    // index first as they were (sets appended at the end, say): while its
    // change signal is handled, the length is measured again only from the
    // first set that change can reach.
    void setModifiedFrom(int first);
    // The set from which the last measureLayout laid the questions out (0:
    // the whole worksheet).
    int lastLayoutStart() const { return m_layoutStart; }
    // The same for the answer key of the last measurement that laid it out.
    int lastAnswersLayoutStart() const { return m_answersLayoutStart; }
    // The first page that the change being signalled can have changed, once
    // its length was measured while the signal is handled (1 otherwise): the
    // pages before it, questions and heading, are as they were.
    int firstChangedPage() const;
    // While the change signal of setModifiedFrom is handled, its first set;
    // -1 otherwise.
    int signalledChangeFrom() const { return m_changedFrom; }
    void updatePaperSize();

    // Queries.
    int questionCount() const;
    int nonEmptySetCount() const;
    bool allSetsFixed() const;
    bool allQuestionsOfType(int type) const;
    bool anyQuestionCanBeMultipleChoice() const;
    int commonWorkSpaceHeight() const;
    std::vector<int> workSpaceHeights() const;
    MGenerator* setOfQuestion(const MQuestion* question) const;
    MQuestion* questionByNumber(int n) const;
    void questionsOnPage(int page, CObList& out) const;
    CSize pageSizeTwips() const;
    CSize printableSize() const;
    CRect printableRect() const;
    int figureWidth() const;
    int halfFigureWidth() const;
    int lengthFigure(int kind, bool withQuestions);
    MGenerator* setAt(int index) const;
    int setCount() const { return sets.getCount(); }

    // File format (MDocumentFile.cpp).
    QByteArray storeContent();
    // Writes the content into the device from its position, telling the
    // device's position where each set's bytes begin and, last, where the
    // last set's end; false when it did not store whole. With reuse, a set's
    // bytes stored before may stand in for storing it again. Without
    // saveTime the time of storing is left out, as in canonical mode (an undo
    // snapshot is no save: the same worksheet stores as the same bytes).
    bool storeContentTo(QIODevice& device, const std::function<void(qint64)>& atSetBound = {},
                        MSetStoreReuse* reuse = nullptr, bool saveTime = true);
    bool loadContent(const QByteArray& bytes, bool showMessages);
    // Writes through a temporary file that replaces the old one only when
    // everything was written and flushed; false on any failure, the old file
    // intact and the system's reason in 'reason'.
    bool saveToFile(const QString& path, QString* reason = nullptr);
    bool saveToDevice(QIODevice* device);
    // Reads into a scratch worksheet and takes its content only on success, so
    // a bad file leaves this worksheet as it was.
    bool loadFromDevice(QIODevice* device);
    bool loadFromFile(const QString& path);
    QByteArray canonicalBytes();
    // The whole file image; false when the worksheet did not store completely.
    bool storeFileBytes(QByteArray& bytes);
    // An undo snapshot is the content compressed at snapshotLevel; the undo
    // window may store the content now and compress it later with packSnapshot.
    QByteArray snapshot();
    int snapshotLevel() const { return canonical ? 9 : -1; }
    static QByteArray packSnapshot(const QByteArray& content, int level);
    bool restoreSnapshot(const QByteArray& bytes, bool showMessages);
    // The same restore from the content itself (a snapshot not yet compressed).
    // With replaced, the content replaced moves there (with the marks of its
    // last measurement) instead of being deleted; replaced's own goes.
    bool restoreContent(const QByteArray& content, bool showMessages, MDocument* replaced = nullptr);
    bool loadLegacy(CArchive& ar);

    // Page layout and painting (MDocumentLayout.cpp). The pages are laid out
    // and drawn in notation(), the notation of the user's preferences, in a
    // scope of their own (MNotationScope).
    MNotation notation() const;
    MPageLayout makePageLayout() const;
    void paintPage(QPainter* painter, int page, bool oddOnly, bool showAnswerKey,
                   MPageLayout* cursor = nullptr);
    void paintScreenPage(QPainter* painter, int page);
    // After each page pagePrinted is asked whether to go on; false when it stopped the print.
    bool printPages(QPainter* painter, int first, int last, bool oddOnly, bool noNewPageBeforeFirst,
                    const std::function<bool()>& pagePrinted = {});
    double measureLayout(bool showAnswerKey, bool oddOnly);
    MGenerator* directionsSetAt(int page, const CSize& point) const;
    MGenerator* directionsHit(int page, const CSize& point, CRect* rect) const;
    bool headingContains(int page, const CSize& point, CRect* rect = nullptr);
    bool headingHit(int page, const CSize& point, CRect* rect = nullptr);
    MQuestion* questionHit(int page, const CSize& point) const;

    // Question-set operations (MDocumentOperations.cpp).
    // Numbers the questions on from the starting number; the first set whose
    // numbers changed (the set count when none did).
    int renumber();
    bool consolidateSets();
    bool groupSetsBySettings(CObList& list);
    bool regroupByDirections();
    void groupSetsByDefaultDirections();
    bool scrambleQuestionsAcrossSets(CObList& list);
    bool scrambleAllQuestions();
    bool scrambleQuestionsByDirections();
    bool shuffleQuestionsInSets();
    void scrambleAllChoices();
    bool regenerateAll(bool reportShortfall);
    void regenerate(int flags);
    bool editQuestionSet(MGenerator* set);
    bool askSharedDirections(MGenerator* set, const CString& oldDirections, const CString& newDirections,
                             bool alreadyAsked);

    // Scaling and fitting (MDocumentScaling.cpp).
    void computeScaleRange(int& total, int& smallest, int& largest) const;
    bool scaleQuestionCount(int wanted);
    bool fitToPages(double target, bool askFirst);
    void spreadAllPages(int pages);
    void spreadPage(int page, double fraction);

    CObList sets;
    qint32 pageSizeCode = 30;
    qint32 orientation = 0;
    QSizeF paperSize;
    CRect margins;
    qint32 tightLayout = 0;
    qint32 answersRevealed = 0;
    qint32 startNum = 0;
    MHeading heading;
    qint32 numColumns = 0;
    bool modified = false;
    qint32 notifiedPageSizeCode = 0;
    qint32 notifiedOrientation = 0;
    qint32 pageCount = 0;
    bool canonical = false;

signals:
    void changed();
    void paperChanged();

public slots:
    void toggleAnswers();

private:
    // Fitting's growth of the working space (see MDocumentScaling.cpp).
    double growToLength(double target, double pages, int maxSteps);
    // Set layout (MDocumentLayout.cpp).
    MExtent renderDirections(MGenerator& set, QPainter* painter, CSize position, bool measureOnly,
                             int widthMode);
    CSize layOutQuestions(MGenerator& set, QPainter* painter, MPageLayout& cursor, bool sameDirections,
                          int page, MGenerator* next);
    void layOutAnswers(MGenerator& set, QPainter* painter, MPageLayout& cursor, int page, bool oddOnly);
    bool useDirectionsBlock(MGenerator& set, QPainter* painter, const MPageLayout& cursor,
                            bool sameDirections, MGenerator* next);
    CSize layOutDirectionsBlock(MGenerator& set, QPainter* painter, MPageLayout& cursor, int page);
    int questionCountUnderDirections(const MGenerator& set) const;
    bool placeDirectionsBlock(MGenerator& set, QPainter* painter, const MPageLayout& cursor,
                              MPageLayout& target);
    bool directionsBlockContinuesRow(MGenerator& set, QPainter* painter, const MPageLayout& cursor);
    CSize directionsBlockSize(MGenerator& set, QPainter* painter);
    void paintAnswerKey(QPainter* painter, MPageLayout& cursor, int page, bool oddOnly,
                        MLayoutMarks* marks = nullptr, int from = 0);
    void paintPageNumber(QPainter* painter, int page);
    void placeHeading(QPainter* painter, MPageLayout& cursor, int page);
    void layOutSets(QPainter* painter, MPageLayout& cursor, int page, int from, CString previous,
                    MLayoutMarks* marks);
    void layOutAnswerKeyFrom(QPainter* painter, MPageLayout& cursor, int page, bool oddOnly, int from,
                             MLayoutMarks* marks);
    int measureQuestionsFrom(QPainter* painter, MPageLayout& cursor);
    void emitModified(bool m);

    // File format helpers (MDocumentFile.cpp).
    bool loadContainer(CArchive& ar);
    // The content; false when storing it failed part way (the bytes so far are given).
    bool storeContentInto(QByteArray& content);
    // 'newerData': the values name a newer version or another program as the writer.
    bool applyContent(MHeading& loadedHeading, class MSerializeHelper& values, bool newerData);
    bool anyReadOnlySet() const;

    // Operation helpers (MDocumentOperations.cpp).
    void scrambleRunsByDirections();

    // The marks of the last measurement, and the first set of a change being
    // signalled by setModifiedFrom (-1 for none).
    std::unique_ptr<MLayoutMarks> m_layoutMarks;
    int m_changedFrom = -1;
    int m_layoutStart = 0;
    int m_answersLayoutStart = 0;
    // The page of the mark where the first measurement of the change being
    // signalled resumed, with that signal's number.
    int m_changedPage = 1;
    int m_changedPageSignal = -1;
    // Each change signal's number, and how many are being handled: marks made
    // while one is handled describe the worksheet for the rest of it.
    int m_signalSerial = 0;
    int m_signalDepth = 0;
    int signalBeingHandled() const { return m_signalDepth > 0 ? m_signalSerial : -1; }
};

// How the application context makes and frees its worksheet: passed by the
// shell's application object, and named for the plain context by
// registerCommonClasses.
MWorksheetMaker contextWorksheet();
