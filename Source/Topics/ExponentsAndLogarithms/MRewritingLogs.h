#pragma once

// Exponential and logarithmic forms: a logarithmic equation is rewritten in
// exponential form, or an exponential one in logarithmic form. Each question
// rests on one triple of base, exponent and argument; the wrong choices put
// the same members in other roles.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MRewritingLogsOptions;
}

class MRewritingLogsOptions : public MClassicFormOptions<Ui::MRewritingLogsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MRewritingLogsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MRewritingLogsGenerator)

public:
    enum Option { optMultipleChoice, optNumberType, optRewriteForm, optionCount };
    enum NumberType { numeric, algebraic, either };
    enum RewriteForm { toExponential, toLogarithmic };
    enum { kindCode = 345 };

    MRewritingLogsGenerator();

    MQuestion* generateQuestion() override;

    // One equation of p, q and r in the form the question asks for:
    // p^q = r (exponential) or log_p(r) = q (logarithmic).
    MMathList formEquation(const MExpression& p, const MExpression& q, const MExpression& r) const;

    // The triple of the question being built.
    MExpression base;
    MExpression exponent;
    MExpression argument;

private:
    bool buildBodyAndAnswer(MMathList& body, MMathList& answer, int signature[3]);
    bool drawAlgebraicTriple();
    int addPermutedWrongAnswers(int next, MExpQuestion& question) const;
    MMathList randomWrongAnswer() const;
    MMathList permutedEquation(int code, const MExpression& b, const MExpression& x,
                               const MExpression& a) const;
    void setDirectionsAndTitle(MExpQuestion& question);
};
