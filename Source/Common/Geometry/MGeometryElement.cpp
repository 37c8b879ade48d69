#include "Common/Geometry/MGeometryElement.h"

#include <cmath>
#include <limits>
#include <typeinfo>

#include <QBuffer>
#include <QObject>

#include "Common/Geometry/MGeometryMath.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Printable/MPoint.h"

namespace {

constexpr qint32 kSchema = 1;
const char* const kManualEditPrefix = "ManualEdit=";
constexpr int kManualEditPrefixLength = 11;
// Groups nest far less deeply than this in any figure the program makes; the
// bound keeps a hostile file from exhausting the stack.
constexpr int kMaxElementDepth = 256;

thread_local int t_elementDepth = 0;

class ElementDepthGuard
{
public:
    ElementDepthGuard()
    {
        if (t_elementDepth >= kMaxElementDepth)
            MArchiveTooDeep().raise();
        ++t_elementDepth;
    }
    ~ElementDepthGuard() { --t_elementDepth; }
    ElementDepthGuard(const ElementDepthGuard&) = delete;
    ElementDepthGuard& operator=(const ElementDepthGuard&) = delete;
};

} // namespace

MGeometryElement::MGeometryElement() = default;

MGeometryElement::MGeometryElement(const CString& name)
{
    setName(name);
}

MGeometryElement::MGeometryElement(const MGeometryElement& other)
    : CObject(), MPrintable(other), m_style(other.m_style), m_name(other.m_name)
{
}

MGeometryElement& MGeometryElement::operator=(const MGeometryElement& other)
{
    if (this != &other) {
        m_style = other.m_style;
        m_name = other.m_name;
    }
    return *this;
}

MGeometryElement::~MGeometryElement() = default;

// Round trip through the archive form of the element's own class; an element
// whose class cannot be stored gives null.
MGeometryElement* MGeometryElement::clone() const
{
    try {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        {
            CArchive out(&buffer, CArchive::store);
            out.writeObject(this);
            out.close();
        }
        buffer.seek(0);
        CArchive in(&buffer, CArchive::load);
        std::unique_ptr<CObject> copy(in.readObject(nullptr));
        auto* element = dynamic_cast<MGeometryElement*>(copy.get());
        if (element)
            copy.release();
        return element;
    } catch (const MException&) {
        return nullptr;
    }
}

void MGeometryElement::applyColor(qint32 colour, qint32 alpha)
{
    m_style.setColor(colour, alpha);
}

void MGeometryElement::setName(const CString& name)
{
    m_name = name;
    m_name.trim(" \t\n");
}

void MGeometryElement::setManualEdit(const CString& text)
{
    if (text.isEmpty())
        return;
    m_name = kManualEditPrefix;
    m_name += text;
}

CString MGeometryElement::manualEditText() const
{
    if (m_name.getLength() < kManualEditPrefixLength)
        return CString();
    if (m_name.left(kManualEditPrefixLength).compareNoCase(kManualEditPrefix) != 0)
        return CString();
    return m_name.mid(kManualEditPrefixLength);
}

void MGeometryElement::translate(const MPoint& offset)
{
    translate(offset.x, offset.y);
}

void MGeometryElement::shear(double degrees)
{
    double c = 0.0;
    double s = 0.0;
    exactCosSin(degrees, &c, &s);
    mapLinear(MPoint(1.0, 0.0), MPoint(s, c));
}

void MGeometryElement::flipVertically()
{
    mapLinear(MPoint(1.0, 0.0), MPoint(0.0, -1.0));
}

void MGeometryElement::flipHorizontally()
{
    mapLinear(MPoint(-1.0, 0.0), MPoint(0.0, 1.0));
}

void MGeometryElement::rotate(const MPoint& centre, double degrees)
{
    double c = 0.0;
    double s = 0.0;
    exactCosSin(degrees, &c, &s);
    translate(-centre.x, -centre.y);
    mapLinear(MPoint(c, s), MPoint(-s, c));
    translate(centre.x, centre.y);
}

void MGeometryElement::scale(double factor)
{
    mapLinear(MPoint(factor, 0.0), MPoint(0.0, factor));
}

void MGeometryElement::reflect(const MSimpleLineSegment& line)
{
    MPoint u;
    MPoint v;
    if (!reflectionVectors(line.startPoint(), line.endPoint(), &u, &v))
        return;
    const MPoint& base = line.startPoint();
    translate(-base.x, -base.y);
    mapLinear(u, v);
    translate(base.x, base.y);
}

CSize MGeometryElement::extent() const
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (!getBounds(0, 0, &left, &right, &bottom, &top, false))
        return CSize(0, 0);
    return CSize(right - left + 1, top - bottom + 1);
}

void MGeometryElement::geometryValues(QVector<double>&) const {}

qint32 MGeometryElement::geometryKey() const
{
    QVector<double> values;
    geometryValues(values);
    quint32 hash = hashText(typeid(*this).name());
    for (double value : values)
        hash = hashCombine(hash, roundedKeyValue(value));
    return static_cast<qint32>(hash);
}

bool MGeometryElement::isEqual(const MGeometryElement& other) const
{
    if (typeid(*this) != typeid(other) || m_style != other.m_style)
        return false;
    QVector<double> mine;
    QVector<double> theirs;
    geometryValues(mine);
    other.geometryValues(theirs);
    if (mine.size() != theirs.size())
        return false;
    for (int i = 0; i < mine.size(); ++i) {
        if (roundedKeyValue(mine[i]) != roundedKeyValue(theirs[i]))
            return false;
    }
    return true;
}

bool MGeometryElement::containsNodeKind(int) const
{
    return false;
}

MExtent MGeometryElement::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (!getBounds(0, 0, &left, &right, &bottom, &top, false)) {
        out = MExtent();
        return out;
    }
    const int height = top - bottom + 1;
    const int descent = bottom >= 0 ? 0 : (-bottom > height ? height : -bottom);
    out = MExtent(right - left + 1, height, descent);
    if (!measureOnly && painter) {
        draw(painter, position[0], position[1]);
        position[0] += out.width();
    }
    return out;
}

CString MGeometryElement::dump(int depth) const
{
    CString line;
    line.format("%*s%s \"%s\"", depth * 2, "", getRuntimeClass()->className().constData(),
                m_name.constData());
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    CString box;
    if (getBounds(0, 0, &left, &right, &bottom, &top, false))
        box.format(" bounds (%d, %d, %d, %d)\n", left, right, bottom, top);
    else
        box = " no bounds\n";
    line += box;
    return line;
}

double MGeometryElement::penMargin() const
{
    if (m_style.dashKind() == MElementStyle::dashNone)
        return 0.0;
    return m_style.drawnWidth() / 2.0;
}

bool MGeometryElement::storeBounds(double minX, double maxX, double minY, double maxY, int originX,
                                   int originY, int* left, int* right, int* bottom, int* top)
{
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY))
        return false;
    *left = truncatedCoordinate(minX + originX);
    *right = truncatedCoordinate(maxX + originX);
    *bottom = truncatedCoordinate(minY + originY);
    *top = truncatedCoordinate(maxY + originY);
    return true;
}

// Element part: int32 schema (1), the style (its own schema and fields), the
// name as a string. Schema 1 is the only one so far. Fields that the
// remaining bytes cannot hold are refused as truncated (the archive itself
// would read zeros).
void MGeometryElement::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema;
        m_style.serialize(ar);
        ar << m_name;
        return;
    }
    ar.readSchema(kSchema);
    m_style.serialize(ar);
    ar.checkAvailable(1);
    ar >> m_name;
}

MGeometryElement* readOwnedElement(CArchive& ar)
{
    qint32 index = 0;
    CRuntimeClass* cls = ar.readClass(nullptr, &index);
    if (!cls)
        throw MArchiveException(QObject::tr("A figure refers to an element it does not own."));
    std::unique_ptr<CObject> object(cls->createObject());
    auto* element = dynamic_cast<MGeometryElement*>(object.get());
    if (!element)
        throw MArchiveException(QObject::tr("A figure holds an object that is not a figure element."));
    ElementDepthGuard guard;
    ar.mapObject(element);
    element->serialize(ar);
    object.release();
    return element;
}

void serializeFieldlessPart(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema;
        return;
    }
    ar.readSchema(kSchema);
}
