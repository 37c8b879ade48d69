// The older coordinate graph: its features, copies, comparison, answer
// colours and record. Drawing is in MGraphDraw.cpp.

#include "Common/Graphs/MGraph.h"

#include <cmath>

#include <QCoreApplication>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MLinearEquation.h"

PLETHIC_CLASS_RECORD("MGraph", "CObject", MGraph)

namespace {

constexpr qint32 kAnswerFunction = 0x000A0AFF;
constexpr qint32 kAnswerLine = 0x000505F0;
constexpr qint32 kAnswerPoint = 0x000000FF;
constexpr qint32 kLineColour = 0x00D20000;
constexpr qint32 kLineWidth = 25;

template <typename T> std::vector<std::unique_ptr<T>> deepCopy(const std::vector<std::unique_ptr<T>>& from)
{
    std::vector<std::unique_ptr<T>> copy;
    copy.reserve(from.size());
    for (const auto& feature : from)
        copy.push_back(std::make_unique<T>(*feature));
    return copy;
}

template <typename T> const T* featureAt(const std::vector<std::unique_ptr<T>>& list, int index)
{
    return (index >= 0 && index < static_cast<int>(list.size())) ? list[size_t(index)].get() : nullptr;
}

// Every entry of this graph equal to one of the other's, searched from the head.
template <typename T>
bool allFound(const std::vector<std::unique_ptr<T>>& mine, const std::vector<std::unique_ptr<T>>& theirs)
{
    if (mine.size() != theirs.size())
        return false;
    for (const auto& feature : mine) {
        bool found = false;
        for (const auto& other : theirs) {
            if (feature->isEqual(*other)) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

template <typename T> void writeList(CArchive& ar, const std::vector<std::unique_ptr<T>>& list)
{
    ar.writeCount(quint32(list.size()));
    for (const auto& feature : list)
        ar.writeObject(feature.get());
}

// A feature list of the record: every entry must be a new object of exactly
// the list's class, since the graph owns it; a null entry or a reference to an
// object read before is refused. Nothing is kept unless the whole list reads.
template <typename T> std::vector<std::unique_ptr<T>> readList(CArchive& ar)
{
    const int count = ar.readCount();
    ar.checkAvailable(count, 2);
    std::vector<std::unique_ptr<T>> list;
    for (int i = 0; i < count; ++i) {
        qint32 index = 0;
        CRuntimeClass* cls = ar.readClass(&T::classRecord(), &index);
        if (cls != &T::classRecord()) {
            throw MArchiveException(QCoreApplication::translate(
                "MGraph", "A graph's feature list holds something other than its own kind of feature."));
        }
        auto feature = std::make_unique<T>();
        ar.mapObject(feature.get());
        feature->serialize(ar);
        list.push_back(std::move(feature));
    }
    return list;
}

} // namespace

MGraph::MGraph() = default;

MGraph::MGraph(qint32 xmin, qint32 xmax, qint32 ymin, qint32 ymax, double height, double width)
    : m_xmin(xmin), m_xmax(xmax), m_ymin(ymin), m_ymax(ymax), m_height(height), m_width(width)
{
}

MGraph::MGraph(const MGraph& other) : CObject(), MPrintable(other)
{
    copyFrom(other);
}

MGraph& MGraph::operator=(const MGraph& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

MGraph::~MGraph() = default;

void MGraph::copyFrom(const MGraph& other)
{
    if (this == &other)
        return;
    m_xmin = other.m_xmin;
    m_xmax = other.m_xmax;
    m_ymin = other.m_ymin;
    m_ymax = other.m_ymax;
    m_height = other.m_height;
    m_width = other.m_width;
    m_grid = other.m_grid;
    m_labels = other.m_labels;
    m_answerMode = other.m_answerMode;
    copyFeaturesFrom(other);
}

const MGraphFunction* MGraph::functionAt(int index) const
{
    return featureAt(m_functions, index);
}

const MVerticalLine* MGraph::verticalLineAt(int index) const
{
    return featureAt(m_lines, index);
}

const MGraphPoint* MGraph::pointAt(int index) const
{
    return featureAt(m_points, index);
}

void MGraph::addFunction(const MGraphFunction& function)
{
    m_functions.push_back(std::make_unique<MGraphFunction>(function));
}

void MGraph::addVerticalLine(const MVerticalLine& line)
{
    m_lines.push_back(std::make_unique<MVerticalLine>(line));
}

void MGraph::addPoint(const MGraphPoint& point)
{
    m_points.push_back(std::make_unique<MGraphPoint>(point));
}

void MGraph::addLinearEquation(const MLinearEquation& line)
{
    if (!line.isValid())
        return;
    if (line.b() == 0) {
        const double x = double(line.c()) / double(line.a());
        addVerticalLine(
            MVerticalLine(x, kLineColour, kLineWidth, MGraphFeature::styleSolid, MGraphFeature::equal));
        return;
    }
    const MEquation form = line.slopeInterceptForm();
    addFunction(MGraphFunction(form.right(), kLineColour, kLineWidth, MGraphFeature::styleSolid,
                               MGraphFeature::equal));
}

void MGraph::copyFeaturesFrom(const MGraph& other)
{
    if (this == &other)
        return;
    m_shade = other.m_shade;
    m_functions = deepCopy(other.m_functions);
    m_lines = deepCopy(other.m_lines);
    m_points = deepCopy(other.m_points);
}

void MGraph::deleteFeatures()
{
    m_functions.clear();
    m_lines.clear();
    m_points.clear();
}

bool MGraph::hasSameFeatures(const MGraph& other) const
{
    return allFound(m_lines, other.m_lines) && allFound(m_functions, other.m_functions) &&
           allFound(m_points, other.m_points);
}

bool MGraph::containsNodeKind(int kind) const
{
    for (const auto& function : m_functions) {
        if (function->expression().containsKind(kind))
            return true;
    }
    for (const auto& point : m_points) {
        if (point->pair().containsNodeKind(kind))
            return true;
    }
    return false;
}

void MGraph::useAnswerColors()
{
    m_shade = answerShade;
    for (auto& function : m_functions)
        function->setColor(kAnswerFunction);
    for (auto& line : m_lines)
        line->setColor(kAnswerLine);
    for (auto& point : m_points)
        point->setColor(kAnswerPoint);
}

void MGraph::setAnswerMode(bool on)
{
    const qint32 flag = on ? 1 : 0;
    if (flag == m_answerMode)
        return;
    m_answerMode = flag;
    if (on)
        useAnswerColors();
}

bool MGraph::isDrawable() const
{
    const auto usableSize = [](double inches) {
        return std::isfinite(inches) && inches > 0.0 && inches <= maxInches;
    };
    return m_xmin < m_xmax && m_ymin < m_ymax && usableSize(m_height) && usableSize(m_width) && m_xmin <= 0 &&
           m_xmax >= 0 && m_ymin <= 0 && m_ymax >= 0;
}

qint32 MGraph::gridStep(double inches, qint32 low, qint32 high)
{
    const double span = double(high) - double(low);
    if (!(span > 0.0) || !(inches > 0.0))
        return 1;
    qint64 d = 1;
    // Bounded: a step beyond the widest int32 range is never needed.
    while (inches * double(d) / span < 0.12 && d < 1000000000)
        d *= 10;
    const double spacing = inches * double(d) / span;
    if (d > 1) {
        if (spacing / 5.0 > 0.12)
            return qint32(d / 5);
        if (spacing / 2.0 > 0.12)
            return qint32(d / 2);
    }
    return qint32(d);
}

void MGraph::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << currentSchema << m_xmin << m_xmax << m_ymin << m_ymax << m_height << m_width << m_grid
           << m_labels;
        writeList(ar, m_functions);
        writeList(ar, m_lines);
        writeList(ar, m_points);
        return;
    }
    ar.readSchema(currentSchema);
    ar.checkAvailable(4 * 4 + 2 * 8 + 2 * 4);
    qint32 range[4] = {0, 0, 0, 0};
    double height = 0.0;
    double width = 0.0;
    qint32 grid = 0;
    qint32 labels = 0;
    ar >> range[0] >> range[1] >> range[2] >> range[3] >> height >> width >> grid >> labels;
    auto functions = readList<MGraphFunction>(ar);
    auto lines = readList<MVerticalLine>(ar);
    auto points = readList<MGraphPoint>(ar);
    m_xmin = range[0];
    m_xmax = range[1];
    m_ymin = range[2];
    m_ymax = range[3];
    m_height = height;
    m_width = width;
    m_grid = grid;
    m_labels = labels;
    m_functions = std::move(functions);
    m_lines = std::move(lines);
    m_points = std::move(points);
}

// ---------------------------------------------------------------------------
// Held by a math item

bool MMathPayloadTraits<MGraph>::equals(const MGraph& a, const MGraph& b)
{
    return a.xmin() == b.xmin() && a.xmax() == b.xmax() && a.ymin() == b.ymin() && a.ymax() == b.ymax() &&
           a.height() == b.height() && a.width() == b.width() && a.grid() == b.grid() &&
           a.labels() == b.labels() && a.hasSameFeatures(b);
}
