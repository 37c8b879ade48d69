// The pictures of the online platform: simplified SVG, gzip, identity.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Common/Document/MGzip.h"
#include "Common/Document/MSvgAttributeDefaults.h"
#include "Common/Document/MSvgSimplifier.h"
#include "Common/Document/MVeltraImage.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleCircle.h"

namespace {

class VeltraPicture : public ::testing::Test
{
protected:
    void SetUp() override { indexSvgAttributeDefaults(); }
};

// Every group element's attributes, but "transform".
QStringList groupAttributes(const QDomElement& element)
{
    QStringList names;
    if (element.tagName() == QLatin1String("g")) {
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i)
            if (attributes.item(i).toAttr().name() != QLatin1String("transform"))
                names << attributes.item(i).toAttr().name();
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names += groupAttributes(child);
    return names;
}

MMathList mathPicture()
{
    MMathList list;
    list.append(MMathObject("Solve "));
    list.append(MMathObject(MExpression("x^2-5x+6")));
    list.append(MMathObject(" and graph it."));
    return list;
}

} // namespace

TEST(Gzip, RoundTripAndRefusals)
{
    const QByteArray text = QByteArray("<svg>picture</svg>").repeated(300);
    const QByteArray packed = gzipCompress(text);
    ASSERT_FALSE(packed.isEmpty());
    EXPECT_EQ(packed.left(2), QByteArray("\x1f\x8b"));
    EXPECT_EQ(gzipCompress(text), packed) << "equal input gives equal bytes";
    QByteArray out;
    ASSERT_TRUE(gzipUncompress(packed, out));
    EXPECT_EQ(out, text);
    EXPECT_FALSE(gzipUncompress(packed.left(packed.size() - 3), out));
    EXPECT_FALSE(gzipUncompress(packed + "x", out));
    EXPECT_FALSE(gzipUncompress("not gzip", out));
    EXPECT_FALSE(gzipUncompress(packed, out, 100)) << "the output bound holds";
}

TEST_F(VeltraPicture, SimplifierDropsWhatIsInheritedAndKeepsWhatShows)
{
    const QByteArray svg = R"svg(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><title>t</title><desc>d</desc>
 <g fill="#000000" stroke="none" transform="matrix(1,0,0,1,0,0)">
  <g fill="#000" stroke="#ff0000" stroke-width="1"><path d="M0 0L5 5"/></g>
  <g fill="#000" stroke="#ff0000" stroke-width="1"><path d="M5 5L9 9"/></g>
  <g fill="#00ff00"></g>
  <g fill="#0000ff"><text x="1" y="2"> a b </text></g>
 </g>
</svg>)svg";
    const QByteArray simple = simplifySvg(svg);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(simple));
    EXPECT_FALSE(simple.contains("<title")) << simple.constData();
    EXPECT_FALSE(simple.contains("#00ff00")) << "the empty group goes";
    EXPECT_FALSE(simple.contains("stroke-width")) << "the default width goes";
    EXPECT_FALSE(simple.contains("fill=\"#000\"") || simple.contains("fill=\"#000000\""))
        << "black fill is the default";
    EXPECT_EQ(simple.count("stroke=\"#ff0000\""), 1) << "equal neighbours are merged: " << simple.constData();
    EXPECT_EQ(simple.count("<path"), 2);
    EXPECT_TRUE(simple.contains("transform=\"matrix(1,0,0,1,0,0)\""));
    EXPECT_TRUE(simple.contains("> a b </text>")) << "text keeps its blanks";
    EXPECT_FALSE(simple.mid(simple.indexOf("<svg")).contains('\n'));
    EXPECT_EQ(simplifySvg("<svg><g>"), QByteArray("<svg><g>")) << "broken XML stays as it is";
}

TEST_F(VeltraPicture, APictureIsSimplifiedCompressedSvgNamedByItsBytes)
{
    MMathList list = mathPicture();
    MVeltraImage picture(list);
    ASSERT_FALSE(picture.isEmpty());
    QByteArray inflated;
    ASSERT_TRUE(gzipUncompress(picture.compressedBytes(), inflated));
    EXPECT_EQ(inflated, picture.svgBytes());
    EXPECT_EQ(picture.hash(),
              QCryptographicHash::hash(picture.compressedBytes(), QCryptographicHash::Sha256));
    EXPECT_EQ(picture.hashHex().size(), 64);
    QSvgRenderer renderer(inflated);
    EXPECT_TRUE(renderer.isValid());
    const QString dir = qEnvironmentVariable("PLETHIC_PICTURE_DIR");
    if (!dir.isEmpty()) {
        QImage look(renderer.defaultSize() * 2, QImage::Format_ARGB32);
        look.fill(Qt::white);
        QPainter painter(&look);
        renderer.render(&painter);
        painter.end();
        EXPECT_TRUE(look.save(dir + QStringLiteral("/veltra-picture.png")));
    }

    // Every attribute the drawing's groups still carry, but the transform, is
    // an inherited row of the table: the simplifier knows all it meets.
    QDomDocument document;
    ASSERT_TRUE(document.setContent(inflated));
    for (const QString& name : groupAttributes(document.documentElement())) {
        const MSvgAttributeDefault* row = findSvgAttributeDefault(name);
        ASSERT_NE(row, nullptr) << qPrintable(name);
        EXPECT_TRUE(row->group) << qPrintable(name);
    }

    MMathList same = mathPicture();
    EXPECT_EQ(MVeltraImage(same).hash(), picture.hash()) << "equal pictures share their identity";
    MMathList other;
    other.append(MMathObject("Solve x."));
    EXPECT_NE(MVeltraImage(other).hash(), picture.hash());
    MMathList empty;
    EXPECT_TRUE(MVeltraImage(empty).isEmpty());
}

// Each run of a program seeds Qt's hash tables afresh, and the bytes of a
// picture name it on the platform: the same picture made in programs of other
// seeds has the same bytes. The test runs itself under fixed seeds; each run
// writes the picture of one small fixed sheet to the file the parent names.
TEST_F(VeltraPicture, ThePictureOfASheetHasTheSameBytesUnderEveryHashSeed)
{
    const QString out = qEnvironmentVariable("PLETHIC_PICTURE_OUT");
    if (!out.isEmpty()) {
        MMathList sheet = mathPicture();
        sheet.appendShape(new MShape(new MSimpleCircle(0.0, 0.0, 300.0), CString("c")));
        MVeltraImage picture(sheet);
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(picture.svgBytes());
        return;
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QList<QByteArray> pictures;
    for (const char* seed : {"1", "2", "3", "4", "5"}) {
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString path = folder.filePath(QStringLiteral("picture-%1.svg").arg(QLatin1String(seed)));
        environment.insert(QStringLiteral("QT_HASH_SEED"), QLatin1String(seed));
        environment.insert(QStringLiteral("PLETHIC_PICTURE_OUT"), path);
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral(
                      "--gtest_filter=VeltraPicture.ThePictureOfASheetHasTheSameBytesUnderEveryHashSeed")});
        ASSERT_TRUE(run.waitForFinished(60000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().constData();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        pictures << file.readAll();
        ASSERT_TRUE(pictures.last().contains("<svg")) << seed;
    }
    for (int i = 1; i < pictures.size(); ++i)
        EXPECT_TRUE(pictures[i] == pictures[0]) << "seed " << i + 1 << ":\n"
                                                << pictures[i].left(400).constData() << "\nseed 1:\n"
                                                << pictures[0].left(400).constData();
}
