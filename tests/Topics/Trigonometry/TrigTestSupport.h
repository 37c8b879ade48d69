#pragma once

// Helpers of the angle topic tests: values of answer items, and a scan for
// radian measures written as decimals.

#include <cmath>

#include <vector>

#include <QDir>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/TopicTestSupport.h"

// The numeric value of an expression item; NaN for any other item.
inline double evaluateItem(const MMathObject& item)
{
    double value = std::nan("");
    if (!item.expression() || !evaluate(*item.expression(), &value, 0, 0.0))
        return std::nan("");
    return value;
}

inline QString itemText(const MMathObject& item)
{
    return item.description().toQString();
}

inline QString listText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += itemText(*list.itemAt(i));
    return text;
}

// No item of the body or of a choice holds a decimal number: every radian
// measure is an exact multiple of pi and every degree value a whole number.
inline void expectNoDecimalText(const MExpQuestion& q)
{
    static const QRegularExpression decimal(QStringLiteral("[0-9]\\.[0-9]"));
    EXPECT_FALSE(listText(q.questionBody()).contains(decimal)) << listText(q.questionBody()).toStdString();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(listText(q.choiceList(i)).contains(decimal)) << listText(q.choiceList(i)).toStdString();
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < q.choiceList(i).count(); ++j)
            EXPECT_FALSE(q.choiceList(i).itemAt(j)->hasInvalidExpression());
}

// Makes count questions of the set under the given options and draws them to
// $TMPDIR/<name>.png for a look; false when a question or the page failed.
template <class T> bool drawTrigPage(T& set, std::vector<qint32> options, int count, const char* name)
{
    set.options = std::move(options);
    set.optionsToDialog();
    for (int i = 0; i < count; ++i) {
        seedRandom(static_cast<unsigned int>(500 + i));
        MQuestion* q = set.makeQuestion();
        if (!q)
            return false;
        set.questionList.addTail(q);
    }
    return saveQuestionPage(set, QString::fromLatin1(name) + ".png");
}
