#include "Topics/Conics/ConicEquationOracleSupport.h"

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"

void expectJudgedByOracle(const MExpQuestion& q, const ConicEquationCheck& check)
{
    const int key = q.correctChoice();
    EXPECT_EQ(check(q, key), oracle::Verdict::answers)
        << q.body.plainText().constData() << " -> " << q.choiceList(key).plainText().constData();
    for (int i = 0; i < q.numChoices; ++i) {
        if (i == key)
            continue;
        EXPECT_NE(check(q, i), oracle::Verdict::answers)
            << q.body.plainText().constData() << " -> " << q.choiceList(i).plainText().constData();
    }
}
