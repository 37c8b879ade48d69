// The registered group figures without behaviour of their own yet: their class
// records, their archive records and their drawing as groups.

#include <memory>

#include <gtest/gtest.h>

#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MQuadrilateral.h"
#include "Common/Geometry/MRegisteredFigures.h"
#include "Common/Geometry/MSvgElement.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MMathObject.h"
#include "DrawnFigureProbe.h"

namespace {

struct Record
{
    const char* name;
    const char* base;
};

const Record kRecords[] = {
    {"MArc", "MShape"},
    {"MRectangularPyramid", "MPyramid"},
    {"MRectangularPrism", "MPrism"},
    {"MParallelAndTransversal", "MShape"},
    {"MPrism", "MShape"},
    {"MPyramid", "MShape"},
    {"MTrapezoid", "MPolygon"},
    {"MParallelogram", "MPolygon"},
    {"MQuadrilateral", "MPolygon"},
    {"MSquare", "MRectangle"},
    {"MSphere", "MShape"},
    {"MRhombus", "MParallelogram"},
    {"MCylinder", "MShape"},
    {"MCone", "MShape"},
    {"MPolygonPyramidEx", "MPyramid"},
    {"MPolygonPrismEx", "MPrism"},
    {"MKite", "MPolygon"},
    {"MTriangularPrismEx", "MPrism"},
    {"MRectangularPyramidEx", "MPyramid"},
    {"MRectangularPrismEx", "MPrism"},
    {"MTriangularPyramidEx", "MPyramid"},
    {"MFixedCharacterGrid", "MShape"},
    {"MSvgElement", "CObject"},
};

std::unique_ptr<MShape> created(const char* name)
{
    CRuntimeClass* record = CRuntimeClass::fromName(CString(name));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* shape = dynamic_cast<MShape*>(object.get());
    if (shape)
        object.release();
    return std::unique_ptr<MShape>(shape);
}

// A group with a filled triangle and a label, the kind of content a figure
// read from another program's file would bring.
void fill(MShape& shape)
{
    auto* triangle = shape.addElement(new MSimplePolygon(true, "Face"));
    triangle->addPoint(0, 0);
    triangle->addPoint(900, 0);
    triangle->addPoint(400, 700);
    triangle->style().setColor(0x00AA6633, 120);
    shape.addElement(new MLabel(MMathObject("h"), MPoint(450, 800), MLabel::alignCentred, "Height"));
}

} // namespace

TEST(MRegisteredFigures, RecordsCreateGroupsOfTheirOwnClass)
{
    for (const Record& r : kRecords) {
        CRuntimeClass* record = CRuntimeClass::fromName(CString(r.name));
        ASSERT_NE(record, nullptr) << r.name;
        EXPECT_EQ(record->baseClassName(), CString(r.base)) << r.name;
        EXPECT_EQ(record->schema(), 1) << r.name;
        std::unique_ptr<MShape> shape = created(r.name);
        ASSERT_NE(shape, nullptr) << r.name;
        EXPECT_EQ(shape->getRuntimeClass(), record) << r.name;
        std::unique_ptr<MGeometryElement> copy(shape->clone());
        ASSERT_NE(copy, nullptr) << r.name;
        EXPECT_EQ(copy->getRuntimeClass(), record) << r.name;
    }
}

TEST(MRegisteredFigures, StoreLoadStoreKeepsClassChildrenAndBytes)
{
    for (const Record& r : kRecords) {
        std::unique_ptr<MShape> shape = created(r.name);
        ASSERT_NE(shape, nullptr) << r.name;
        shape->setName("Solid");
        fill(*shape);
        const QByteArray first = storedObject(shape.get());
        std::unique_ptr<CObject> loaded = loadedObject(first);
        auto* back = dynamic_cast<MShape*>(loaded.get());
        ASSERT_NE(back, nullptr) << r.name;
        EXPECT_EQ(back->getRuntimeClass(), shape->getRuntimeClass()) << r.name;
        EXPECT_EQ(back->count(), 2) << r.name;
        EXPECT_TRUE(back->isEqual(*shape)) << r.name;
        EXPECT_EQ(storedObject(back), first) << r.name;
    }
}

TEST(MRegisteredFigures, DrawsItsChildrenInsideItsBounds)
{
    MRectangularPrism prism("Box");
    fill(prism);
    const DrawnInk ink = drawAndCompareWithBounds(prism, QStringLiteral("registered-prism-group.png"));
    ASSERT_TRUE(ink.hasBounds);
    EXPECT_GT(ink.inked, 100);
    EXPECT_EQ(ink.outside, 0);
    int l = 0, r = 0, b = 0, t = 0;
    EXPECT_FALSE(MSphere("Empty").getBounds(0, 0, &l, &r, &b, &t, false));
}

TEST(MRegisteredFigures, UnregisteredIntermediatesAreStoredAsTheirRegisteredBase)
{
    MPrismEx prism("Prism");
    fill(prism);
    EXPECT_EQ(prism.getRuntimeClass(), &MPrism::classRecord());
    std::unique_ptr<CObject> loaded = loadedObject(storedObject(&prism));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getRuntimeClass(), &MPrism::classRecord());
    EXPECT_EQ(dynamic_cast<MPrismEx*>(loaded.get()), nullptr);
    EXPECT_EQ(static_cast<MShape*>(loaded.get())->count(), 2);

    MPyramidEx pyramid("Pyramid");
    EXPECT_EQ(pyramid.getRuntimeClass(), &MPyramid::classRecord());
    EXPECT_EQ(MTriangularPyramidEx().getRuntimeClass(), &MTriangularPyramidEx::classRecord());
}

TEST(MRegisteredFigures, DamagedAndNewerRecordsAreRefused)
{
    MTrapezoid trapezoid("T");
    fill(trapezoid);
    const QByteArray bytes = storedObject(&trapezoid);
    for (int length = 0; length < bytes.size(); ++length)
        EXPECT_TRUE(loadIsRefused(bytes.left(length))) << "cut at " << length;
    // The class's own schema is the last field.
    QByteArray newer = bytes;
    newer.replace(newer.size() - 4, 4, QByteArray("\x02\x00\x00\x00", 4));
    EXPECT_THROW(loadedObject(newer), MLoadingFutureVersionException);
    QByteArray zero = bytes;
    zero.replace(zero.size() - 4, 4, QByteArray(4, '\0'));
    EXPECT_THROW(loadedObject(zero), MArchiveException);
}

TEST(MRegisteredFigures, PictureElementWritesNoMathText)
{
    MSvgElement picture("Picture");
    picture.setManualEdit("x^2");
    EXPECT_FALSE(picture.canWriteMath(0));
    EXPECT_FALSE(picture.canWriteMath(2));
    EXPECT_TRUE(picture.mathText(0).isEmpty());
    MCone cone("Cone");
    cone.setManualEdit("x^2");
    EXPECT_TRUE(cone.canWriteMath(0));
}
