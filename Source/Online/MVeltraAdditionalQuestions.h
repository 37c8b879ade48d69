#pragma once

// Extra questions for an assignment: the online classroom gives students
// other questions of the same sets, so each set is asked for more, made on
// the generation pool like any other questions. A question is kept when its
// shown choices differ and its signature is neither one of the set's own
// questions nor an extra already kept.

#include <map>
#include <memory>
#include <vector>

#include "Common/Document/MFixedSizeDialog.h"
#include "Common/Document/MGenerationThread.h"

class MGenerator;
class MQuestion;

class MVeltraGenerateAdditionalQuestionsThreadController : public MGeneratorThreadController
{
    Q_OBJECT

public:
    explicit MVeltraGenerateAdditionalQuestionsThreadController(QObject* parent = nullptr);
    ~MVeltraGenerateAdditionalQuestionsThreadController() override;

    // GUI thread, before start: count extra questions of the set.
    void addSet(MGenerator* set, int count);
    bool acceptQuestion(MGenerator* set, MQuestion* question, const MQuestionCheck& check) override;
    // GUI thread, after finished: the extra questions of the set, handed over.
    std::vector<std::unique_ptr<MQuestion>> takeQuestions(MGenerator* set);

private:
    struct SetState
    {
        std::vector<std::vector<qint32>> signatures;
        std::vector<std::unique_ptr<MQuestion>> kept;
    };
    std::map<MGenerator*, SetState> m_sets;
};

// Told when fewer extra questions could be made than asked: post what there is, or not.
class MVeltraGenerateAdditionalFailedDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MVeltraGenerateAdditionalFailedDlg(QWidget* parent, int made, int requested);
};
