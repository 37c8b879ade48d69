#include "Common/Expression/MSciNumber.h"

#include <cmath>
#include <memory>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "LatexCollector.h"
#include "PrintableTestSupport.h"

TEST(MSciNumber, FromValueNormalisesTheMantissa)
{
    const struct
    {
        double value;
        double mantissa;
        int exponent;
    } cases[] = {{3200.0, 3.2, 3}, {0.00045, 4.5, -4}, {-7.0, -7.0, 0}, {1000.0, 1.0, 3}, {0.0, 0.0, 0}};
    for (const auto& c : cases) {
        const MSciNumber n = MSciNumber::fromValue(c.value);
        EXPECT_NEAR(n.mantissa(), c.mantissa, 1e-12) << c.value;
        EXPECT_EQ(n.exponent(), c.exponent) << c.value;
        EXPECT_NEAR(n.value(), c.value, std::fabs(c.value) * 1e-12) << c.value;
    }
}

TEST(MSciNumber, WritesATimesSignAndAPowerOfTen)
{
    const MSciNumber n(3.2, 5);
    const CString latex = n.mathText(0);
    EXPECT_STREQ(latex.constData(), "3.2\\times 10^5");
    collectLatex(latex);
    EXPECT_TRUE(n.canWriteMath(1));
    EXPECT_STREQ(n.mathText(1).constData(), "3.2 xx 10^5");
}

TEST(MSciNumber, RecordRoundTripsAndCutRecordsThrow)
{
    MSciNumber n(-6.02, 23);
    const QByteArray bytes = archiveBytes([&](CArchive& ar) { n.serialize(ar); });
    EXPECT_EQ(bytes.size(), 4 + 8 + 4);
    MSciNumber back;
    loadBytes(bytes, [&](CArchive& ar) { back.serialize(ar); });
    EXPECT_EQ(back.mantissa(), -6.02);
    EXPECT_EQ(back.exponent(), 23);
    EXPECT_EQ(archiveBytes([&](CArchive& ar) { back.serialize(ar); }), bytes);
    for (int cut = 0; cut < bytes.size(); ++cut) {
        MSciNumber partial(1.0, 1);
        EXPECT_ANY_THROW(loadBytes(bytes.left(cut), [&](CArchive& ar) { partial.serialize(ar); })) << cut;
        EXPECT_EQ(partial.exponent(), 1) << "a cut record changes nothing";
    }
    QByteArray newer = bytes;
    newer[0] = 9;
    EXPECT_ANY_THROW(loadBytes(newer, [&](CArchive& ar) { back.serialize(ar); }));
}

TEST(MSciNumber, DrawsLikeItsExpression)
{
    MSciNumber n(1.5, -3);
    QImage image(400, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    int position[2] = {100, -1000};
    MExtent extent;
    n.render(extent, &painter, position, false);
    painter.end();
    EXPECT_GT(extent.width(), 0);
    EXPECT_GT(inkedPixelCount(image), 50);
    image.save(picturePath("sci-number.png"));
}
