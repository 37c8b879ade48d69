// Renders the toolbar icon sources (res/Toolbar/src/*.svg) into the .ico files
// that the program compiles in, one file per icon holding 16, 24, 32 and 48 px.
// Run by hand after an icon source changes; the build itself only uses the
// committed .ico files.
//
//   make_icons <source dir> <output dir> [--sheet <file.png>]
//
// --sheet also writes a review picture with every icon at 16 and 32 px.

#include <cstdint>
#include <cstdio>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QVector>
#include <QtEndian>

namespace {

const int32_t iconSizes[] = {16, 24, 32, 48};

QImage renderIcon(QSvgRenderer& renderer, int32_t size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The ico writer stores one picture per file, so each size is written on its
// own and the single-entry files are then joined under one directory header.
// Layout of a single-entry file: 6-byte header (0, type 1, count 1), one
// 16-byte directory entry whose last 8 bytes are data size and data offset,
// then the picture data.
bool encodeSingleIco(const QImage& image, QByteArray& entry, QByteArray& data)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    if (!writer.write(image)) {
        std::fprintf(stderr, "ico writer: %s\n", qPrintable(writer.errorString()));
        return false;
    }
    if (bytes.size() < 22 || qFromLittleEndian<quint16>(bytes.constData() + 4) != 1)
        return false;
    const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + 14);
    const quint32 offset = qFromLittleEndian<quint32>(bytes.constData() + 18);
    if (offset < 22 || offset > quint32(bytes.size()) || size > quint32(bytes.size()) - offset)
        return false;
    entry = bytes.mid(6, 16);
    data = bytes.mid(int(offset), int(size));
    return true;
}

QByteArray joinIcoEntries(const QVector<QByteArray>& entries, const QVector<QByteArray>& datas)
{
    const int32_t count = int32_t(entries.size());
    QByteArray out(6, '\0');
    qToLittleEndian<quint16>(1, out.data() + 2);
    qToLittleEndian<quint16>(quint16(count), out.data() + 4);
    quint32 offset = quint32(6 + 16 * count);
    for (int32_t i = 0; i < count; ++i) {
        QByteArray entry = entries[i];
        qToLittleEndian<quint32>(offset, entry.data() + 12);
        out += entry;
        offset += quint32(datas[i].size());
    }
    for (const QByteArray& data : datas)
        out += data;
    return out;
}

bool writeIcon(const QString& svgPath, const QString& icoPath)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(svgPath));
        return false;
    }
    QVector<QByteArray> entries;
    QVector<QByteArray> datas;
    for (int32_t size : iconSizes) {
        QByteArray entry;
        QByteArray data;
        if (!encodeSingleIco(renderIcon(renderer, size), entry, data)) {
            std::fprintf(stderr, "cannot encode %s at %d px\n", qPrintable(svgPath), size);
            return false;
        }
        entries.append(entry);
        datas.append(data);
    }
    QFile file(icoPath);
    const QByteArray bytes = joinIcoEntries(entries, datas);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(icoPath));
        return false;
    }
    return true;
}

// A review sheet: one row per icon at 16 and 32 px, each on a light and on a
// mid-grey background so that edges that vanish on either are seen, and the
// 16 px picture enlarged three times to show its pixels.
bool writeSheet(const QStringList& svgPaths, const QString& sheetPath)
{
    const int32_t rowHeight = 52;
    const int32_t columnWidth = 300;
    const int32_t rowsPerColumn = 12;
    const int32_t columns = (int32_t(svgPaths.size()) + rowsPerColumn - 1) / rowsPerColumn;
    QImage sheet(columns * columnWidth, rowsPerColumn * rowHeight, QImage::Format_ARGB32);
    sheet.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter painter(&sheet);
    const QColor grey(0x9a, 0xa2, 0xab);
    for (int32_t i = 0; i < svgPaths.size(); ++i) {
        QSvgRenderer renderer(svgPaths[i]);
        const QImage small = renderIcon(renderer, 16);
        const QImage large = renderIcon(renderer, 32);
        const int32_t x = (i / rowsPerColumn) * columnWidth;
        const int32_t y = (i % rowsPerColumn) * rowHeight;
        painter.fillRect(x + 24, y, 24, rowHeight, grey);
        painter.fillRect(x + 88, y, 40, rowHeight, grey);
        painter.drawImage(x + 4, y + 18, small);
        painter.drawImage(x + 28, y + 18, small);
        painter.drawImage(x + 52, y + 10, large);
        painter.drawImage(x + 92, y + 10, large);
        painter.drawImage(x + 134, y + 2,
                          small.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        painter.setPen(Qt::black);
        painter.drawText(QRect(x + 186, y, columnWidth - 188, rowHeight), Qt::AlignVCenter,
                         QFileInfo(svgPaths[i]).baseName());
    }
    painter.end();
    return sheet.save(sheetPath);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 && !(args.size() == 5 && args[3] == QLatin1String("--sheet"))) {
        std::fprintf(stderr, "usage: make_icons <source dir> <output dir> [--sheet <file.png>]\n");
        return 2;
    }
    const QDir sourceDir(args[1]);
    const QDir outputDir(args[2]);
    QStringList svgPaths;
    for (const QString& name : sourceDir.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        svgPaths.append(sourceDir.filePath(name));
    if (svgPaths.isEmpty()) {
        std::fprintf(stderr, "no .svg files in %s\n", qPrintable(args[1]));
        return 1;
    }
    for (const QString& svgPath : svgPaths) {
        const QString icoPath = outputDir.filePath(QFileInfo(svgPath).baseName() + QStringLiteral(".ico"));
        if (!writeIcon(svgPath, icoPath))
            return 1;
    }
    if (args.size() == 5 && !writeSheet(svgPaths, args[4])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[4]));
        return 1;
    }
    std::printf("wrote %d icons\n", int(svgPaths.size()));
    return 0;
}
