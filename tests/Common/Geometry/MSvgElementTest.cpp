// The picture element: an SVG document drawn into a box that follows every
// transform, drawn inside its bounds; a picture that cannot be read draws
// nothing and is reported in the log; the record stores unchanged and
// damaged records are refused.

#include <memory>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSvgElement.h"
#include "Common/ObjectModel/MException.h"
#include "DrawnFigureProbe.h"
#include "LogCapture.h"

namespace {

const QByteArray
    kPicture("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 50\" width=\"100\" height=\"50\">"
             "<rect x=\"0\" y=\"0\" width=\"60\" height=\"50\" fill=\"#ff0000\"/>"
             "<circle cx=\"80\" cy=\"25\" r=\"20\" fill=\"#0000ff\"/>"
             "<rect x=\"-400\" y=\"-400\" width=\"50\" height=\"50\" fill=\"#00ff00\"/>"
             "</svg>");

int redPixels(const QString& pngName)
{
    const QImage image(figurePicturePath(pngName));
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++red;
        }
    }
    return red;
}

using PictureLog = LogCapture;

} // namespace

TEST(MSvgElement, PictureFillsItsBoxAndFollowsEveryTransformInsideItsBounds)
{
    MSvgElement upright(kPicture, MPoint(0, 0), 1440.0, 720.0, "Picture");
    ASSERT_TRUE(upright.isReadable());
    EXPECT_EQ(upright.extent(), CSize(1441, 721));
    const DrawnInk flat = drawAndCompareWithBounds(upright, QStringLiteral("svg-upright.png"));
    EXPECT_EQ(flat.outside, 0);
    // 1440 x 720 units are 192 x 96 pixels at zoom 2; the picture covers most of it.
    EXPECT_GT(flat.inked, 192 * 96 * 7 / 10);
    EXPECT_GT(redPixels(QStringLiteral("svg-upright.png")), 100 * 90);

    struct Step
    {
        const char* name;
        void (*apply)(MGeometryElement&);
    };
    const Step steps[] = {
        {"rotate", [](MGeometryElement& e) { e.rotate(MPoint(100, 100), 30.0); }},
        {"flip", [](MGeometryElement& e) { e.flipHorizontally(); }},
        {"shear", [](MGeometryElement& e) { e.shear(25.0); }},
        {"reflect", [](MGeometryElement& e) { e.reflect(MSimpleLineSegment(0.0, 0.0, 1.0, 2.0)); }},
        {"scale", [](MGeometryElement& e) { e.scale(0.5); }},
    };
    for (const Step& step : steps) {
        MSvgElement picture(upright);
        step.apply(picture);
        // The box's corners go where the same transform takes points.
        MPointElement lowerLeft(0.0, 0.0);
        MPointElement upperRight(1440.0, 720.0);
        step.apply(lowerLeft);
        step.apply(upperRight);
        const MPoint far = picture.corner() + picture.bottomEdge() + picture.leftEdge();
        EXPECT_NEAR(picture.corner().x, lowerLeft.point().x, 1e-9) << step.name;
        EXPECT_NEAR(picture.corner().y, lowerLeft.point().y, 1e-9) << step.name;
        EXPECT_NEAR(far.x, upperRight.point().x, 1e-9) << step.name;
        EXPECT_NEAR(far.y, upperRight.point().y, 1e-9) << step.name;
        const QString png = QStringLiteral("svg-%1.png").arg(step.name);
        const DrawnInk ink = drawAndCompareWithBounds(picture, png);
        ASSERT_TRUE(ink.hasBounds) << step.name;
        EXPECT_EQ(ink.outside, 0) << step.name;
        EXPECT_GT(ink.inked, 1000) << step.name;
        EXPECT_GT(redPixels(png), 500) << step.name;
    }
}

TEST(MSvgElement, ChildrenDrawOverThePictureAndWidenTheBounds)
{
    MSvgElement picture(kPicture, MPoint(0, 0), 1440.0, 720.0, "Picture");
    picture.addElement(new MLabel("caption", MPoint(720, -100), MLabel::alignCentred, "Caption"));
    int l = 0, r = 0, b = 0, t = 0;
    ASSERT_TRUE(picture.getBounds(0, 0, &l, &r, &b, &t, false));
    EXPECT_LT(b, -100);
    EXPECT_EQ(t, 720);
    const DrawnInk ink = drawAndCompareWithBounds(picture, QStringLiteral("svg-with-caption.png"));
    EXPECT_EQ(ink.outside, 0);
}

TEST_F(PictureLog, UnreadablePicturesDrawNothingAndSaySo)
{
    MSvgElement broken(QByteArray("<svg this is not"), MPoint(0, 0), 1000.0, 1000.0, "Broken");
    EXPECT_FALSE(broken.isReadable());
    int l = 0, r = 0, b = 0, t = 0;
    EXPECT_FALSE(broken.getBounds(0, 0, &l, &r, &b, &t, false));
    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        broken.draw(&painter, 0.0, 0.0);
    }
    EXPECT_EQ(image, [] {
        QImage blank(50, 50, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }());
    EXPECT_TRUE(logText().contains(QStringLiteral("\"Broken\"")));
    EXPECT_TRUE(logText().contains(QStringLiteral("(W) ")));

    MSvgElement empty(QByteArray(), MPoint(0, 0), 10.0, 10.0, "Empty");
    EXPECT_FALSE(empty.isReadable());
    MSvgElement missing("Missing");
    EXPECT_FALSE(missing.loadPicture(m_dir.filePath(QStringLiteral("no-such-picture.svg"))));
    EXPECT_TRUE(logText().contains(QStringLiteral("no-such-picture.svg")));

    const QString file = m_dir.filePath(QStringLiteral("picture.svg"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(kPicture);
    out.close();
    MSvgElement fromFile("From File");
    fromFile.setBox(MPoint(0, 0), 200.0, 100.0);
    EXPECT_TRUE(fromFile.loadPicture(file));
    EXPECT_EQ(fromFile.picture(), kPicture);
}

TEST(MSvgElement, StoresUnchangedComparesByPictureAndRefusesDamage)
{
    MSvgElement picture(kPicture, MPoint(30, 40), 1440.0, 720.0, "Picture");
    picture.rotate(MPoint(0, 0), 15.0);
    const QByteArray bytes = storedObject(&picture);
    std::unique_ptr<CObject> loaded = loadedObject(bytes);
    auto* back = dynamic_cast<MSvgElement*>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isReadable());
    EXPECT_EQ(back->picture(), kPicture);
    EXPECT_EQ(storedObject(back), bytes);
    EXPECT_TRUE(back->isEqual(picture));
    EXPECT_EQ(back->geometryKey(), picture.geometryKey());

    MSvgElement other(picture);
    other.setPicture(QByteArray(kPicture).replace("#ff0000", "#00ff00"));
    EXPECT_FALSE(other.isEqual(picture));
    EXPECT_NE(other.geometryKey(), picture.geometryKey());

    for (int length = 0; length < bytes.size(); length += 7)
        EXPECT_TRUE(loadIsRefused(bytes.left(length))) << "cut at " << length;
    // The picture's length is the field before its bytes.
    QByteArray huge = bytes;
    const int lengthAt = bytes.size() - kPicture.size() - 4;
    huge.replace(lengthAt, 4, QByteArray("\x00\x00\x00\x7f", 4));
    EXPECT_THROW(loadedObject(huge), MArchiveException);
    QByteArray newer = bytes;
    newer.replace(lengthAt - 6 * 8 - 4, 4, QByteArray("\x03\x00\x00\x00", 4));
    EXPECT_THROW(loadedObject(newer), MLoadingFutureVersionException);
}

TEST(MSvgElement, RecordOfTheFirstSchemaReadsAsAnEmptyPicture)
{
    MShape group("Picture");
    QByteArray bytes = storedObject(&group);
    // The same group under the picture's class tag, with its own schema 1.
    const QByteArray shapeName("MShape");
    const QByteArray pictureName("MSvgElement");
    const int at = bytes.indexOf(shapeName);
    ASSERT_GT(at, 2);
    bytes.replace(at, shapeName.size(), pictureName);
    bytes[at - 2] = char(pictureName.size());
    bytes.append(QByteArray("\x01\x00\x00\x00", 4));
    std::unique_ptr<CObject> loaded = loadedObject(bytes);
    auto* back = dynamic_cast<MSvgElement*>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isReadable());
    EXPECT_TRUE(back->picture().isEmpty());
    EXPECT_EQ(back->name(), "Picture");
}
