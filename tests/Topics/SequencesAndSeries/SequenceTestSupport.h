#pragma once

// Helpers of the sequence topic tests: reading the given terms and answer
// lines of a question, and the checks that the arithmetic and geometric
// topics share (the dialog rules, the repair on load, the state questions).

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/MClassicTopic.h"
#include "Topics/TopicTestSupport.h"

inline double sequenceValue(const MExpression& e)
{
    double v = NAN;
    evaluate(e, &v, 0, 0.0);
    return v;
}

// The index of a subscripted a, or -1.
inline int subscriptIndex(const MExpression& e)
{
    if (!e.isTermLeaf() || e.term.variables.length() != 1 || !e.term.variables.at(0).subscript)
        return -1;
    const MExpression* sub = e.term.variables.at(0).subscript->expression();
    return sub ? static_cast<int>(sequenceValue(*sub)) : -1;
}

inline const MVerticalList* onlyLines(const MMathList& list)
{
    return list.count() == 1 ? list.itemAt(0)->payload<MVerticalList>() : nullptr;
}

// What the body of a question shows: the listed terms or the values of the
// given term equations, their indexes, the common difference or ratio and
// the index of the term named by "Find".
struct GivenTerms
{
    std::vector<double> values;
    int index = 0;
    int second = 0;
    int asked = 0;
    double common = NAN;
};

inline GivenTerms readGivenTerms(const MExpQuestion& q)
{
    GivenTerms out;
    const MVerticalList* lines = onlyLines(q.body);
    if (!lines)
        return out;
    for (int l = 0; l < lines->lineCount(); ++l) {
        const MMathList& line = *lines->lineAt(l);
        for (int k = 0; k < line.count(); ++k) {
            const MMathObject& item = *line.itemAt(k);
            if (item.kind() == MMathObject::kindExpression) {
                const int asked = subscriptIndex(*item.expression());
                if (asked > 0)
                    out.asked = asked;
                else
                    out.values.push_back(sequenceValue(*item.expression()));
            } else if (item.kind() == MMathObject::kindEquation) {
                const MEquation& e = *item.payload<MEquation>();
                const int index = subscriptIndex(e.left());
                if (index < 0) {
                    out.common = sequenceValue(e.right());
                    continue;
                }
                (out.index == 0 ? out.index : out.second) = index;
                out.values.push_back(sequenceValue(e.right()));
            }
        }
    }
    return out;
}

inline QStringList answerLineTexts(const MExpQuestion& q)
{
    QStringList texts;
    if (const MVerticalList* lines = onlyLines(q.choiceList(q.correctChoice()))) {
        for (int l = 0; l < lines->lineCount(); ++l)
            texts << lines->lineAt(l)->plainText().toQString();
    }
    return texts;
}

// The values of the terms on the answer line that starts with the label.
inline std::vector<double> answerTermsOnLine(const MExpQuestion& q, const char* label)
{
    std::vector<double> values;
    const MVerticalList* lines = onlyLines(q.choiceList(q.correctChoice()));
    for (int l = 0; lines && l < lines->lineCount(); ++l) {
        const MMathList& line = *lines->lineAt(l);
        if (line.count() == 0 || line.itemAt(0)->description() != CString(label))
            continue;
        for (int k = 1; k < line.count(); ++k) {
            if (line.itemAt(k)->kind() == MMathObject::kindExpression)
                values.push_back(sequenceValue(*line.itemAt(k)->expression()));
        }
    }
    return values;
}

inline bool shownTermsOfKind(const std::vector<double>& t, bool geometric)
{
    for (size_t k = 2; k < t.size(); ++k) {
        if (geometric ? std::fabs(t[k] * t[0] - t[k - 1] * t[1]) > 1e-9
                      : std::fabs(t[k] - t[k - 1] - (t[1] - t[0])) > 1e-9)
            return false;
    }
    return !geometric || (t[0] != 0.0 && t[1] != 0.0);
}

inline QString keyText(const MExpQuestion& q)
{
    return q.choiceList(q.correctChoice()).plainText().toQString();
}

// The part boxes in field order and, for each given form, which are enabled.
inline void expectSequencePartRules(MClassicOptions& dialog, int firstPart)
{
    const char* names[8] = {"IDC_STATE", "IDC_COMMONDIFF", "IDC_FIRSTFIVE", "IDC_NEXT",
                            "IDC_52ND",  "IDC_RANDOM",     "IDC_EXPLICIT",  "IDC_RECURSIVE"};
    // Disabled per given form: 0 first five; 1 next, explicit, state; 2 next,
    // recursive, state; 3 next, state; 4 to 6 common, state.
    const bool disabled[7][8] = {
        {0, 0, 1, 0, 0, 0, 0, 0}, {1, 0, 0, 1, 0, 0, 1, 0}, {1, 0, 0, 1, 0, 0, 0, 1},
        {1, 0, 0, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0},
        {1, 1, 0, 0, 0, 0, 0, 0},
    };
    auto* given = dialog.findChild<QComboBox*>("IDC_GIVEN");
    ASSERT_TRUE(given);
    for (int form = 0; form < 7; ++form) {
        for (int p = 0; p < 8; ++p)
            dialog.setValue(firstPart + p, 1);
        dialog.updateData(false);
        given->setCurrentIndex(form);
        QMetaObject::invokeMethod(&dialog, "optionsChanged");
        for (int p = 0; p < 8; ++p) {
            auto* box = dialog.findChild<QAbstractButton*>(names[p]);
            ASSERT_TRUE(box) << names[p];
            EXPECT_EQ(box->isEnabled(), !disabled[form][p]) << form << " " << names[p];
            EXPECT_EQ(dialog.value(firstPart + p), disabled[form][p] ? 0 : 1) << form << " " << names[p];
        }
        // Unchecking every part checks the first enabled of state, common, first five.
        for (int p = 0; p < 8; ++p) {
            auto* box = dialog.findChild<QAbstractButton*>(names[p]);
            if (box->isEnabled() && box->isChecked())
                box->click();
        }
        const int expected = form == 0 ? 0 : (form <= 3 ? 1 : 2);
        for (int p = 0; p < 8; ++p)
            EXPECT_EQ(dialog.value(firstPart + p), p == expected ? 1 : 0) << form << " " << names[p];
        EXPECT_TRUE(dialog.findChild<QAbstractButton*>(names[expected])->isChecked());
    }
}

template <class T>
void expectRepairedOnLoad(T& set, const char* className, int firstPart, const std::vector<qint32>& parts)
{
    const QByteArray stored = storeSet(set);
    WarningCatcher warnings;
    std::unique_ptr<MGenerator> loaded = loadSet(className, stored);
    ASSERT_TRUE(loaded);
    auto& topic = dynamic_cast<MClassicFrame&>(*loaded);
    const std::vector<qint32> got(topic.options.begin() + firstPart, topic.options.end());
    EXPECT_EQ(got, parts);
    EXPECT_TRUE(warnings.contains(QStringLiteral("nothing to generate")));
}

using QuestionMaker = std::function<std::unique_ptr<MExpQuestion>(int)>;

// The state part alone: two choices "Yes" and "No", the key true to the terms.
inline void expectYesNoQuestions(const QuestionMaker& make, MGenerator& set, bool geometric)
{
    const CString word = geometric ? "geometric" : "arithmetic";
    const CString article = geometric ? "a " : "an ";
    int no = 0;
    for (int seed = 1; seed <= 80; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->numChoices, 2);
        EXPECT_EQ(q->numChoicesShown, 2);
        QStringList both{q->choiceList(0).plainText().toQString(), q->choiceList(1).plainText().toQString()};
        both.sort();
        EXPECT_EQ(both, (QStringList{"No", "Yes"}));
        const bool yes = keyText(*q) == QStringLiteral("Yes");
        no += yes ? 0 : 1;
        EXPECT_EQ(shownTermsOfKind(readGivenTerms(*q).values, geometric), yes) << seed;
        EXPECT_EQ(set.directions, "State if each sequence is " + word + ".");
        EXPECT_EQ(q->prompt, "State if this is " + article + word + " sequence: ");
    }
    EXPECT_EQ(set.description, geometric ? CString("Identifying Geometric Sequences")
                                         : CString("Identifying Arithmetic Sequences"));
    EXPECT_GT(no, 20);
    EXPECT_LT(no, 60);
}

// The state part with others: a key "Not ..." exactly when the four shown
// terms are not of the kind. Returns how many of 200 were not.
inline int expectNotOfKindDraws(const QuestionMaker& make, bool geometric, const char* notWord)
{
    int count = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        if (!q) {
            ADD_FAILURE() << "seed " << seed << " gave no question";
            continue;
        }
        const std::vector<double> shown = readGivenTerms(*q).values;
        EXPECT_EQ(shown.size(), 4u);
        const bool notOfKind = keyText(*q) == QString::fromLatin1(notWord);
        count += notOfKind ? 1 : 0;
        EXPECT_EQ(shownTermsOfKind(shown, geometric), !notOfKind) << seed;
    }
    return count;
}

// One question under each option set, drawn one below the other to
// $TMPDIR/<name>.png for a look; false when a question or the page failed.
template <class T>
bool drawSequencePage(T& set, const std::vector<std::vector<qint32>>& optionSets, const char* name)
{
    unsigned int seed = 700;
    for (const std::vector<qint32>& options : optionSets) {
        set.options = options;
        set.optionsToDialog();
        seedRandom(++seed);
        MQuestion* q = set.makeQuestion();
        if (!q)
            return false;
        set.questionList.addTail(q);
    }
    return saveQuestionPage(set, QString::fromLatin1(name) + ".png");
}
