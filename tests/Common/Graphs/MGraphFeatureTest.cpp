#include "Common/Graphs/MGraphFeature.h"

#include <memory>

#include <QBrush>
#include <QBuffer>
#include <QPen>
#include <gtest/gtest.h>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "ArchiveBytes.h"

namespace {

QByteArray store(const CObject* object)
{
    return archiveBytes([&](CArchive& ar) { ar.writeObject(object); });
}

std::unique_ptr<CObject> load(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    return std::unique_ptr<CObject>(ar.readObject(nullptr));
}

} // namespace

TEST(MGraphFeature, DefaultsPensAndBrushes)
{
    const MVerticalLine line;
    EXPECT_EQ(line.color(), 0x00FF0000);
    EXPECT_EQ(line.width(), 18);
    EXPECT_DOUBLE_EQ(line.x(), -1.0);
    EXPECT_EQ(line.relation(), 90);
    const QPen pen = line.makePen();
    EXPECT_EQ(pen.color(), QColor(0, 0, 255));
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);

    const MVerticalLine strict(2.0, 0xFF, 25, MGraphFeature::styleSolid, MGraphFeature::greater);
    EXPECT_EQ(strict.style(), MGraphFeature::styleDashed);
    EXPECT_EQ(strict.makePen().style(), Qt::DashLine);
    EXPECT_EQ(strict.makeBrush().style(), Qt::CrossPattern);
    EXPECT_EQ(MVerticalLine(2.0, 0, 25, 10, 60).style(), 10);
}

TEST(MGraphFeature, FunctionsKeepOneVariableAndCompareInX)
{
    const MGraphFunction byDefault;
    double v = 0.0;
    ASSERT_TRUE(byDefault.evaluateAt(3.0, &v));
    EXPECT_DOUBLE_EQ(v, 1.0);

    const MGraphFunction inT(MExpression("t^2"), 0, 18, 10, 60);
    EXPECT_EQ(inT.letter(), 't');
    ASSERT_TRUE(inT.evaluateAt(3.0, &v));
    EXPECT_DOUBLE_EQ(v, 9.0);
    EXPECT_TRUE(inT.isEqual(MGraphFunction(MExpression("x^2"), 0xFF, 30, 20, 60)));
    EXPECT_FALSE(inT.isEqual(MGraphFunction(MExpression("x^2"), 0, 18, 10, 40)));

    const MGraphFunction twoVariables(MExpression("x+y"), 0, 18, 10, 90);
    EXPECT_EQ(twoVariables.letter(), 0);
    EXPECT_TRUE(twoVariables.expression() == MExpression(1));
    const MGraphFunction reciprocal(MExpression("1/x"), 0, 18, 10, 90);
    EXPECT_FALSE(reciprocal.evaluateAt(0.0, &v));
}

TEST(MGraphFeature, RecordsRoundTripAndRefuseBadBytes)
{
    const MGraphFunction f(MExpression("2x-1"), 0x123456, 22, 20, 70);
    const MVerticalLine l(3.5, 0x10, 12, 10, 40);
    const MGraphPoint p(MOrderedPair(MExpression("1/2"), MExpression("-3")), 0x20, 18, 10);
    const CObject* objects[] = {&f, &l, &p};
    for (const CObject* object : objects) {
        const QByteArray bytes = store(object);
        std::unique_ptr<CObject> again = load(bytes);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(store(again.get()), bytes) << object->getRuntimeClass()->name().constData();
        // The point's tail is the pair's own record, whose reader decides how
        // a cut expression ends; only the feature fields are checked here.
        const int firstCut = object == &p ? static_cast<int>(store(&p.pair()).size()) : 1;
        for (int cut = firstCut; cut < firstCut + 8; ++cut)
            EXPECT_THROW(load(bytes.left(bytes.size() - cut)), MArchiveException)
                << object->getRuntimeClass()->name().constData() << " cut " << cut;
    }
    auto loaded = load(store(&f));
    const auto* g = dynamic_cast<const MGraphFunction*>(loaded.get());
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isEqual(f));
    EXPECT_EQ(g->color(), 0x123456);

    // A newer schema of the feature part is refused.
    QByteArray newer = store(&l);
    const int at = newer.indexOf(QByteArray("\x01\x00\x00\x00\x10\x00\x00\x00", 8));
    ASSERT_GE(at, 0);
    newer[at] = 2;
    EXPECT_THROW(load(newer), MLoadingFutureVersionException);
}
