// Vector variables (MVectorVar) and vectors with expression components
// (MExpVector2D, MExpVector3D).

#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MVectorVar.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MMathObject.h"
#include "Common/ObjectModel/MException.h"
#include "PayloadTestSupport.h"

TEST(MVectorVar, ReadsANameText)
{
    struct Case
    {
        const char* text;
        bool accepted;
        const char* source;
        bool subscripted;
    };
    const Case cases[] = {
        {"v", true, "vector(v)", false},
        {" u ", true, "vector(u)", false},
        {"v_1", true, "vector(v1)", true},
        {"v_[n]", true, "vector(v_n)", true},
        {"AB", true, "vector(AB)", false},
        {"PQ2", true, "vector(PQ2)", false},
        {"", false, "", false},
        {"1", false, "", false},
        {"2v", false, "", false},
        {"+", false, "", false},
    };
    for (const Case& c : cases) {
        MVectorVar v('w');
        EXPECT_EQ(v.readName(c.text), c.accepted) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(str(v.plainText()), "vector(w)") << "a refused name changes nothing: " << c.text;
            continue;
        }
        EXPECT_EQ(str(v.plainText()), c.source) << c.text;
        EXPECT_EQ(v.subscript != nullptr, c.subscripted) << c.text;
        MVectorVar again;
        const CString inner = v.plainText().mid(7, v.plainText().getLength() - 8);
        ASSERT_TRUE(again.readName(inner)) << c.text;
        EXPECT_TRUE(again.equals(v)) << c.text;
    }
    MVectorVar named;
    ASSERT_TRUE(named.readName("AB"));
    EXPECT_EQ(str(named.description()), "AB");
    EXPECT_TRUE(named.isSingleLine());
}

TEST(MVectorVar, EqualityNeedsLetterNameAndSubscript)
{
    const MMathObject one(MExpression(1));
    const MMathObject two(MExpression(2));
    const MVectorVar v1('v', &one);
    EXPECT_TRUE(MVectorVar('v', &one).equals(v1));
    EXPECT_FALSE(MVectorVar('v', &two).equals(v1));
    EXPECT_FALSE(MVectorVar('v').equals(v1));
    EXPECT_FALSE(MVectorVar('u', &one).equals(v1));
    MVectorVar ab;
    MVectorVar cd;
    ASSERT_TRUE(ab.readName("AB"));
    ASSERT_TRUE(cd.readName("CD"));
    EXPECT_FALSE(ab.equals(cd)) << "names differ although both have no letter";
    EXPECT_NE(ab.hash(), cd.hash());

    MVectorVar copy(v1);
    EXPECT_TRUE(copy.equals(v1));
    EXPECT_NE(copy.subscript.get(), v1.subscript.get()) << "the subscript is copied";
    EXPECT_EQ(copy.hash(), v1.hash());
}

TEST(MVectorVarArchive, RoundTripAndDamagedRecords)
{
    const MMathObject n(MExpression("n"));
    MVectorVar source('v', &n);
    const QByteArray bytes = storedRecord(source);
    EXPECT_EQ(bytes.left(8), int32Bytes({1, 'v'}));
    MVectorVar back;
    loadRecord(bytes, back);
    EXPECT_TRUE(back.equals(source));

    MVectorVar named;
    ASSERT_TRUE(named.readName("AB"));
    loadRecord(storedRecord(named), back);
    EXPECT_TRUE(back.equals(named));

    EXPECT_THROW(loadRecord(int32Bytes({1, 300}), back), MArchiveException);
    EXPECT_THROW(loadRecord(bytes.left(bytes.size() - 4), back), MArchiveException);
    EXPECT_THROW(loadRecord(int32Bytes({2, 'v'}), back), MLoadingFutureVersionException);
    QByteArray badFlag = storedRecord(source);
    badFlag.replace(12, 4, int32Bytes({5}));
    EXPECT_THROW(loadRecord(badFlag, back), MArchiveException);
    EXPECT_TRUE(back.equals(named));
}

TEST(MVectorComponents, TextsReadBackThroughTheExpressionReader)
{
    const MExpVector2D plane(MExpression("x-1"), MExpression(2));
    const MExpVector3D space(MExpression("x^2"), MExpression(0), MExpression("-z"));
    EXPECT_EQ(str(plane.plainText()), "vector(x - 1, 2)");
    EXPECT_EQ(str(plane.description()), "<x - 1, 2>");
    EXPECT_EQ(str(space.plainText()), "vector((x) ^ 2, 0, -z)");
    EXPECT_EQ(str(space.description()), "<(x) ^ 2, 0, -z>");

    const MExpression readPlane(plane.plainText().constData());
    ASSERT_EQ(readPlane.kind, MExpression::kindVector2D);
    EXPECT_TRUE(readPlane.vector2D()->equals(plane));
    const MExpression readSpace(space.plainText().constData());
    ASSERT_EQ(readSpace.kind, MExpression::kindVector3D);
    EXPECT_TRUE(readSpace.vector3D()->equals(space));
}

TEST(MVectorComponents, ArithmeticAndMagnitude)
{
    MExpVector2D a(MExpression(3), MExpression(4));
    double length = 0.0;
    ASSERT_TRUE(evaluate(a.magnitude(), &length, 0, 0.0));
    EXPECT_DOUBLE_EQ(length, 5.0);
    EXPECT_EQ(MExpVector2D().magnitude().kind, MExpression::kindInvalid);

    ASSERT_TRUE(a.addVector(MExpVector2D(MExpression(1), MExpression(-1))));
    EXPECT_FALSE(a.addVector(MExpVector3D(MExpression(1), MExpression(1), MExpression(1))));
    a.timesExpression(MExpression(2));
    double x = 0.0;
    double y = 0.0;
    ASSERT_TRUE(evaluate(*a.component(0), &x, 0, 0.0));
    ASSERT_TRUE(evaluate(*a.component(1), &y, 0, 0.0));
    EXPECT_DOUBLE_EQ(x, 8.0);
    EXPECT_DOUBLE_EQ(y, 6.0);
    EXPECT_EQ(a.component(2), nullptr);

    EXPECT_TRUE(a.allComponentsValid());
    EXPECT_FALSE(MExpVector2D().allComponentsValid());
    EXPECT_FALSE(MExpVector2D(MExpression(1), MExpression("#")).isSingleLine());
    EXPECT_EQ(a.children().size(), 2);
}

TEST(MVectorComponentsArchive, RoundTripAndDamagedRecords)
{
    MExpVector3D source(MExpression("x"), MExpression(2), MExpression(3));
    const QByteArray bytes = storedRecord(source);
    EXPECT_EQ(bytes.left(24), int32Bytes({1, 3, 1, 3, 1, 0}));
    MExpVector3D back;
    loadRecord(bytes, back);
    EXPECT_TRUE(back.equals(source));
    EXPECT_EQ(back.componentCount(), 3);

    MExpVector2D plane(MExpression(1), MExpression(2));
    EXPECT_THROW(loadRecord(bytes, plane), MArchiveException) << "a 2-D vector cannot hold three components";
    QByteArray mismatch = bytes;
    mismatch.replace(4, 4, int32Bytes({2}));
    EXPECT_THROW(loadRecord(mismatch, plane), MArchiveException) << "count and matrix disagree";
    EXPECT_THROW(loadRecord(int32Bytes({1, -3}), plane), MArchiveException);
    EXPECT_THROW(loadRecord(int32Bytes({3, 2}), plane), MLoadingFutureVersionException);
    EXPECT_TRUE(plane.equals(MExpVector2D(MExpression(1), MExpression(2))));
    EXPECT_EQ(plane.componentCount(), 2);

    MExpVector2D empty;
    loadRecord(storedRecord(empty), plane);
    EXPECT_EQ(plane.componentCount(), 0);
}
