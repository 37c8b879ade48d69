#include "Common/Geometry/MShape.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include <QBuffer>
#include <QPainter>

#include "Common/Geometry/MGeometryMath.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimplePointFigure.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Printable/MFigureNotationMath.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MShape", "CObject", MShape)

namespace {

constexpr qint32 kSchema = 1;

bool namesMatch(const CString& a, const CString& b, bool ignoreCase)
{
    return ignoreCase ? a.compareNoCase(b.constData()) == 0 : a == b;
}

} // namespace

MShape::MShape() = default;

MShape::MShape(const CString& name) : MGeometryElement(name) {}

MShape::MShape(MGeometryElement* first, const CString& name) : MGeometryElement(name)
{
    appendElement(first);
}

MShape::MShape(const MShape& other) : MGeometryElement(other), m_alignmentMode(other.m_alignmentMode)
{
    copyChildrenFrom(other);
}

// The copies are made before the old children go, so that assigning a group
// from one of its own descendants is safe.
MShape& MShape::operator=(const MShape& other)
{
    if (this == &other)
        return *this;
    MShape copy(other);
    MGeometryElement::operator=(other);
    m_alignmentMode = other.m_alignmentMode;
    m_children.swap(copy.m_children);
    return *this;
}

MShape::~MShape()
{
    if (MShapeReadSharing::current())
        MShapeReadSharing::forgetGroup(*this);
}

// A subclass that does not copy itself is copied through its archive form,
// never cut down to a plain group.
MGeometryElement* MShape::clone() const
{
    if (typeid(*this) != typeid(MShape))
        return MGeometryElement::clone();
    return new MShape(*this);
}

void MShape::copyChildrenFrom(const MShape& other)
{
    m_children.reserve(other.m_children.size());
    for (const Child& child : other.m_children) {
        if (child.shared) {
            m_children.push_back(Child{nullptr, child.shared});
        } else if (MGeometryElement* copy = child.owned->clone()) {
            m_children.push_back(Child{std::unique_ptr<MGeometryElement>(copy), nullptr});
        }
    }
}

MGeometryElement* MShape::own(size_t index) const
{
    Child& child = m_children[index];
    if (child.shared) {
        child.owned.reset(child.shared->clone());
        child.shared.reset();
    }
    return child.owned.get();
}

std::unique_ptr<MGeometryElement> MShape::release(Child& child)
{
    if (child.shared)
        return std::unique_ptr<MGeometryElement>(child.shared->clone());
    return std::move(child.owned);
}

void MShape::prepareToShare(MGeometryElement& element)
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    element.getBounds(0, 0, &left, &right, &bottom, &top, false);
    element.geometryKey();
    // A group is shared with its children shared too, so that taking it over
    // copies the group alone and its children stay where they were.
    if (auto* group = dynamic_cast<MShape*>(&element))
        group->shareChildren();
}

void MShape::shareChildren()
{
    for (Child& child : m_children) {
        if (!child.owned)
            continue;
        prepareToShare(*child.owned);
        child.shared = std::shared_ptr<const MGeometryElement>(std::move(child.owned));
    }
}

MGeometryElement* MShape::elementAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return own(static_cast<size_t>(index));
}

const MGeometryElement* MShape::childAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_children[static_cast<size_t>(index)].get();
}

namespace {

// True when the element is the group or lies anywhere in its tree.
bool treeHolds(const MShape& shape, const MGeometryElement* element)
{
    if (&shape == element)
        return true;
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* child = shape.childAt(i);
        if (child == element)
            return true;
        if (auto* group = dynamic_cast<const MShape*>(child); group && treeHolds(*group, element))
            return true;
    }
    return false;
}

// An element may not become a descendant of itself.
bool wouldMakeCycle(const MShape& parent, const MGeometryElement* element)
{
    auto* group = dynamic_cast<const MShape*>(element);
    return group && treeHolds(*group, &parent);
}

} // namespace

void MShape::appendElement(MGeometryElement* element)
{
    if (!element || wouldMakeCycle(*this, element))
        return;
    m_children.push_back(Child{std::unique_ptr<MGeometryElement>(element), nullptr});
}

MGeometryElement* MShape::insertAt(int index, MGeometryElement* element)
{
    if (!element || wouldMakeCycle(*this, element))
        return element;
    const int at = std::max(0, std::min(index, count()));
    m_children.insert(m_children.begin() + at, Child{std::unique_ptr<MGeometryElement>(element), nullptr});
    return element;
}

MGeometryElement* MShape::addCopyOf(const MGeometryElement& element)
{
    MGeometryElement* copy = element.clone();
    appendElement(copy);
    return copy;
}

MGeometryElement* MShape::detachElement(const MGeometryElement* element)
{
    if (!element)
        return nullptr;
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->get() == element) {
            std::unique_ptr<MGeometryElement> detached = release(*it);
            m_children.erase(it);
            return detached.release();
        }
    }
    for (size_t i = 0; i < m_children.size(); ++i) {
        auto* group = dynamic_cast<const MShape*>(m_children[i].get());
        if (group && treeHolds(*group, element)) {
            if (MGeometryElement* detached = static_cast<MShape*>(own(i))->detachElement(element))
                return detached;
        }
    }
    return nullptr;
}

bool MShape::deleteElement(const MGeometryElement* element)
{
    std::unique_ptr<MGeometryElement> detached(detachElement(element));
    return detached != nullptr;
}

MGeometryElement* MShape::findInTree(const CString& name, bool ignoreCase, MShape** parent, int* index) const
{
    for (int i = 0; i < count(); ++i) {
        const MGeometryElement* child = m_children[static_cast<size_t>(i)].get();
        if (namesMatch(child->name(), name, ignoreCase)) {
            if (parent)
                *parent = const_cast<MShape*>(this);
            if (index)
                *index = i;
            return own(static_cast<size_t>(i));
        }
        // Only the groups on the way to the element are taken over.
        auto* group = dynamic_cast<const MShape*>(child);
        if (group && group->findConst(name, ignoreCase))
            return static_cast<MShape*>(own(static_cast<size_t>(i)))
                ->findInTree(name, ignoreCase, parent, index);
    }
    return nullptr;
}

const MGeometryElement* MShape::findConst(const CString& name, bool ignoreCase) const
{
    for (const Child& entry : m_children) {
        const MGeometryElement* child = entry.get();
        if (namesMatch(child->name(), name, ignoreCase))
            return child;
        auto* group = dynamic_cast<const MShape*>(child);
        if (const MGeometryElement* found = group ? group->findConst(name, ignoreCase) : nullptr)
            return found;
    }
    return nullptr;
}

MGeometryElement* MShape::findByName(const CString& name, bool ignoreCase) const
{
    return findInTree(name, ignoreCase, nullptr, nullptr);
}

int MShape::deleteByName(const CString& name, bool ignoreCase)
{
    MShape* parent = nullptr;
    int index = -1;
    if (!findInTree(name, ignoreCase, &parent, &index))
        return 0;
    parent->deleteAt(index);
    return 1;
}

bool MShape::deleteAt(int index)
{
    if (index < 0 || index >= count())
        return false;
    m_children.erase(m_children.begin() + index);
    return true;
}

void MShape::deleteAll()
{
    m_children.clear();
}

void MShape::moveAllFrom(MShape& other)
{
    if (treeHolds(other, this))
        return;
    for (auto& child : other.m_children)
        m_children.push_back(std::move(child));
    other.m_children.clear();
}

namespace {

template <class T> bool holdsLeafOf(const MShape& group)
{
    for (int i = 0; i < group.count(); ++i) {
        const MGeometryElement* child = group.childAt(i);
        if (dynamic_cast<const T*>(child))
            return true;
        auto* inner = dynamic_cast<const MShape*>(child);
        if (inner && holdsLeafOf<T>(*inner))
            return true;
    }
    return false;
}

} // namespace

template <class T> void MShape::extractElementsOf(MShape* target)
{
    for (size_t i = 0; i < m_children.size();) {
        const MGeometryElement* child = m_children[i].get();
        if (dynamic_cast<const T*>(child)) {
            std::unique_ptr<MGeometryElement> moved = release(m_children[i]);
            m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(i));
            if (target && target != this)
                target->appendElement(moved.release());
            continue;
        }
        auto* group = dynamic_cast<const MShape*>(child);
        if (group && group != target && holdsLeafOf<T>(*group))
            static_cast<MShape*>(own(i))->extractElementsOf<T>(target);
        ++i;
    }
}

void MShape::extractPointElements(MShape* target)
{
    extractElementsOf<MPointElement>(target);
}

void MShape::extractPolyLines(MShape* target)
{
    extractElementsOf<MSimplePolyLine>(target);
}

void MShape::extractPolygons(MShape* target)
{
    extractElementsOf<MSimplePolygon>(target);
}

void MShape::collectLeaves(QVector<const MGeometryElement*>& out) const
{
    for (const Child& child : m_children) {
        if (auto* group = dynamic_cast<const MShape*>(child.get()))
            group->collectLeaves(out);
        else
            out.append(child.get());
    }
}

QVector<const MGeometryElement*> MShape::leaves() const
{
    QVector<const MGeometryElement*> out;
    collectLeaves(out);
    return out;
}

namespace {

struct KeyedLeaf
{
    qint32 key;
    const MGeometryElement* leaf;
};

QVector<KeyedLeaf> keyedLeaves(const QVector<const MGeometryElement*>& leaves)
{
    QVector<KeyedLeaf> out;
    out.reserve(leaves.size());
    for (const MGeometryElement* leaf : leaves)
        out.append({leaf->geometryKey(), leaf});
    return out;
}

// Every leaf matches one of the other group's with its key, so equal groups
// have the same keys: two figures that differ (the usual case when choices
// are compared) part here, without comparing leaf against leaf.
std::vector<qint32> distinctKeys(const QVector<KeyedLeaf>& leaves)
{
    std::vector<qint32> keys;
    keys.reserve(size_t(leaves.size()));
    for (const KeyedLeaf& leaf : leaves)
        keys.push_back(leaf.key);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

bool matchesAny(const KeyedLeaf& leaf, const QVector<KeyedLeaf>& others)
{
    for (const KeyedLeaf& other : others) {
        if (other.key == leaf.key && leaf.leaf->isEqual(*other.leaf))
            return true;
    }
    return false;
}

void removeMatchingLeaves(MShape& shape, const QVector<KeyedLeaf>& others)
{
    for (int i = shape.count() - 1; i >= 0; --i) {
        const MGeometryElement* child = shape.childAt(i);
        if (dynamic_cast<const MShape*>(child)) {
            removeMatchingLeaves(*static_cast<MShape*>(shape.elementAt(i)), others);
        } else if (matchesAny({child->geometryKey(), child}, others)) {
            shape.deleteAt(i);
        }
    }
}

} // namespace

void MShape::removeCommonElements(const MShape& other)
{
    // The other group's leaves must outlive the deletions.
    if (treeHolds(*this, &other) || treeHolds(other, this)) {
        const MShape copy(other);
        removeCommonElements(copy);
        return;
    }
    removeMatchingLeaves(*this, keyedLeaves(other.leaves()));
}

bool MShape::isEqual(const MShape& other) const
{
    // Figures with as many leaves as each other are told apart by their keys;
    // the count alone parts most others before any key is made.
    const QVector<const MGeometryElement*> myLeaves = leaves();
    const QVector<const MGeometryElement*> theirLeaves = other.leaves();
    if (myLeaves.size() != theirLeaves.size())
        return false;
    const QVector<KeyedLeaf> mine = keyedLeaves(myLeaves);
    const std::vector<qint32> myKeys = distinctKeys(mine);
    // A key of the other's that this group lacks parts them at once. The
    // last leaves are the ones drawn last, a plane's curves after its axes
    // and labels, so they are tried first.
    QVector<KeyedLeaf> theirs(theirLeaves.size());
    for (int i = theirLeaves.size() - 1; i >= 0; --i) {
        theirs[i] = {theirLeaves[i]->geometryKey(), theirLeaves[i]};
        if (!std::binary_search(myKeys.begin(), myKeys.end(), theirs[i].key))
            return false;
    }
    if (myKeys != distinctKeys(theirs))
        return false;
    for (const KeyedLeaf& leaf : mine) {
        if (!matchesAny(leaf, theirs))
            return false;
    }
    for (const KeyedLeaf& leaf : theirs) {
        if (!matchesAny(leaf, mine))
            return false;
    }
    return true;
}

bool MShape::isEqual(const MGeometryElement& other) const
{
    auto* group = dynamic_cast<const MShape*>(&other);
    return group && isEqual(*group);
}

// Built from the set of distinct leaf keys, so that groups that compare equal
// (the same leaves, in any order and repetition) have the same key.
qint32 MShape::geometryKey() const
{
    QVector<qint32> keys;
    for (const MGeometryElement* leaf : leaves())
        keys.append(leaf->geometryKey());
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    quint32 hash = hashText("group");
    for (qint32 key : keys)
        hash = hashCombine(hash, key);
    return static_cast<qint32>(hash);
}

bool MShape::containsFigure() const
{
    return !leaves().isEmpty();
}

bool MShape::containsNodeKind(int kind) const
{
    for (const Child& child : m_children) {
        if (child.get()->containsNodeKind(kind))
            return true;
    }
    return false;
}

void MShape::applyStyleToChildren()
{
    for (size_t i = 0; i < m_children.size(); ++i) {
        MGeometryElement* child = own(i);
        child->setElementStyle(style());
        if (auto* group = dynamic_cast<MShape*>(child))
            group->applyStyleToChildren();
    }
}

void MShape::scaleLineWidths(double factor)
{
    if (factor == 1.0)
        return;
    for (size_t i = 0; i < m_children.size(); ++i) {
        MGeometryElement* child = own(i);
        if (auto* group = dynamic_cast<MShape*>(child))
            group->scaleLineWidths(factor);
        else
            child->style().scaleWidth(factor);
    }
}

namespace {

void recolourDescendants(MShape& shape, qint32 colour, qint32 colourToKeep, bool keepAlpha)
{
    for (int i = 0; i < shape.count(); ++i) {
        MGeometryElement* child = shape.elementAt(i);
        if (colourToKeep == MShape::noColour || child->style().color() != colourToKeep)
            child->applyColor(colour, keepAlpha ? child->style().alpha() : 255);
        if (auto* group = dynamic_cast<MShape*>(child))
            recolourDescendants(*group, colour, colourToKeep, keepAlpha);
    }
}

} // namespace

void MShape::setColorRecursive(qint32 colour, qint32 colourToKeep, bool keepAlpha)
{
    applyColor(colour, 255);
    recolourDescendants(*this, colour, colourToKeep, keepAlpha);
}

// A group's own colour only; setColorRecursive reaches the children.
void MShape::applyColor(qint32 colour, qint32 alpha)
{
    MGeometryElement::applyColor(colour, alpha);
}

struct MShape::BoundsBox
{
    bool any = false;
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;

    void merge(int l, int r, int b, int t)
    {
        if (!any) {
            *this = {true, l, r, b, t};
            return;
        }
        left = std::min(left, l);
        right = std::max(right, r);
        bottom = std::min(bottom, b);
        top = std::max(top, t);
    }

    bool holds(int l, int r, int b, int t) const
    {
        return any && l >= left && r <= right && b >= bottom && t <= top;
    }
};

// Plain children are measured at once; stroked vertex figures, whose exact
// box needs the outline of the whole stroke, wait until the rest is known.
void MShape::gatherBounds(int originX, int originY, bool flag, BoundsBox& box,
                          std::vector<const MGeometryElement*>& stroked) const
{
    for (const auto& child : m_children) {
        if (dynamic_cast<const MSimplePointFigure*>(child.get())) {
            stroked.push_back(child.get());
            continue;
        }
        if (auto* group = dynamic_cast<const MShape*>(child.get()); group && group->boundsAreChildren()) {
            group->gatherBounds(originX, originY, flag, box, stroked);
            continue;
        }
        int l = 0;
        int r = 0;
        int b = 0;
        int t = 0;
        if (child.get()->getBounds(originX, originY, &l, &r, &b, &t, flag))
            box.merge(l, r, b, t);
    }
}

// The union of the children's boxes, taken in any order: a figure whose
// stroke cannot reach past what is already known (its vertices grown by the
// most any pen, join or cap adds) leaves the box as it is and is not stroked.
// The widest figures go first, so that a frame holds the curves inside it.
bool MShape::getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                       bool flag) const
{
    BoundsBox box;
    std::vector<const MGeometryElement*> stroked;
    gatherBounds(originX, originY, flag, box, stroked);
    struct Pending
    {
        const MGeometryElement* element;
        bool bounded;
        int l, r, b, t;
        qint64 span() const { return bounded ? qint64(r) - l + qint64(t) - b : -1; }
    };
    std::vector<Pending> pending;
    pending.reserve(stroked.size());
    for (const MGeometryElement* element : stroked) {
        Pending p{element, false, 0, 0, 0, 0};
        p.bounded = static_cast<const MSimplePointFigure*>(element)->getOuterBounds(originX, originY, &p.l,
                                                                                    &p.r, &p.b, &p.t);
        pending.push_back(p);
    }
    std::stable_sort(pending.begin(), pending.end(),
                     [](const Pending& a, const Pending& b) { return a.span() > b.span(); });
    for (const Pending& p : pending) {
        if (p.bounded && box.holds(p.l, p.r, p.b, p.t))
            continue;
        int l = 0;
        int r = 0;
        int b = 0;
        int t = 0;
        if (p.element->getBounds(originX, originY, &l, &r, &b, &t, flag))
            box.merge(l, r, b, t);
    }
    if (!box.any)
        return false;
    *left = box.left;
    *right = box.right;
    *bottom = box.bottom;
    *top = box.top;
    return true;
}

void MShape::draw(QPainter* painter, double dx, double dy) const
{
    // Each element sets its own pen and brush; the text drawn after a figure
    // must find the painter as it was.
    if (painter)
        painter->save();
    for (const Child& child : m_children)
        child.get()->draw(painter, dx, dy);
    if (painter)
        painter->restore();
}

void MShape::drawAt(QPainter* painter, int x, int y) const
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (!getBounds(0, 0, &left, &right, &bottom, &top, false))
        return;
    draw(painter, double(x) - left, double(y) - top);
}

MExtent MShape::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (!getBounds(0, 0, &left, &right, &bottom, &top, false)) {
        out = MExtent();
        return out;
    }
    const int width = right - left + 1;
    double dy = 0.0;
    if (m_alignmentMode == 3) {
        const int ascent = std::max(top + 1, 0);
        const int descent = std::max(-bottom, 0);
        out = MExtent(width, ascent + descent, descent);
    } else {
        out = MExtent(width, top - bottom + 1, 0);
        dy = -double(bottom);
    }
    if (!measureOnly && painter) {
        draw(painter, double(position[0]) - left, position[1] + dy);
        position[0] += width;
    }
    return out;
}

bool MShape::canWriteMath(int) const
{
    return !manualEditText().isEmpty();
}

CString MShape::mathText(int notation) const
{
    return figureNotationMath(notation, manualEditText());
}

CString MShape::dump(int depth) const
{
    CString text = MGeometryElement::dump(depth);
    for (const Child& child : m_children)
        text += child.get()->dump(depth + 1);
    return text;
}

void MShape::readChildren(CArchive& ar)
{
    const int childCount = ar.readCount();
    m_children.reserve(static_cast<size_t>(childCount));
    for (int i = 0; i < childCount; ++i)
        m_children.push_back(Child{std::unique_ptr<MGeometryElement>(readOwnedElement(ar)), nullptr});
    if (sharesReadChildren()) {
        if (MShapeReadSharing* sharing = MShapeReadSharing::current())
            sharing->readGroup(*this);
    }
}

namespace {

thread_local MShapeReadSharing* t_readSharing = nullptr;

// The element's record as a figure stores it, class tag first, in an archive
// of its own.
QByteArray storedElement(const MGeometryElement& element)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar.writeObject(&element);
    return ar.close() ? buffer.data() : QByteArray();
}

// Children that share a geometry key are few; a key met more often than this
// is not looked through further.
constexpr size_t kHeldPerKey = 8;

} // namespace

struct MShapeReadSharing::Held
{
    std::shared_ptr<const MGeometryElement> element;
    // Its stored bytes, once a child was compared with it.
    QByteArray bytes;
};

MShapeReadSharing::MShapeReadSharing()
    : m_outer(t_readSharing), m_referencesBefore(CArchive::objectReferencesRead())
{
    t_readSharing = this;
}

MShapeReadSharing::~MShapeReadSharing()
{
    t_readSharing = m_outer;
}

MShapeReadSharing* MShapeReadSharing::current()
{
    return t_readSharing;
}

void MShapeReadSharing::readGroup(MShape& group)
{
    m_groupAt.insert(&group, m_groups.size());
    m_groups.push_back(&group);
}

void MShapeReadSharing::forgetGroup(const MShape& group)
{
    for (MShapeReadSharing* sharing = t_readSharing; sharing; sharing = sharing->m_outer) {
        const auto found = sharing->m_groupAt.find(&group);
        if (found == sharing->m_groupAt.end())
            continue;
        sharing->m_groups[*found] = nullptr;
        sharing->m_groupAt.erase(found);
    }
}

// A group's own children are its alone unless an archive read a reference to
// an object: readOwnedElement refuses a child that is a reference, and no
// figure element keeps a pointer to another, so only such a reference can
// point into a child. Any one read while this lived leaves every child owned.
// Plain groups are what is drawn on a plane (curves, shading), which planes
// seldom repeat; they stay the plane's own.
void MShapeReadSharing::shareAlike()
{
    if (CArchive::objectReferencesRead() != m_referencesBefore)
        return;
    // A group dropped below is forgotten while the walk goes on: the walk
    // goes by index and passes the emptied places.
    for (size_t i = 0; i < m_groups.size(); ++i) {
        MShape* group = m_groups[i];
        if (!group)
            continue;
        for (MShape::Child& child : group->m_children) {
            if (child.owned && typeid(*child.owned) != typeid(MShape))
                child.shared = hold(std::move(child.owned));
        }
    }
    m_groups.clear();
    m_groupAt.clear();
}

std::shared_ptr<const MGeometryElement> MShapeReadSharing::hold(std::unique_ptr<MGeometryElement> child)
{
    std::vector<Held>& held = m_held[child->geometryKey()];
    QByteArray bytes;
    for (Held& candidate : held) {
        const MGeometryElement& other = *candidate.element;
        if (typeid(other) != typeid(*child) || !other.isEqual(*child))
            continue;
        if (bytes.isEmpty())
            bytes = storedElement(*child);
        if (candidate.bytes.isEmpty())
            candidate.bytes = storedElement(other);
        if (!bytes.isEmpty() && bytes == candidate.bytes)
            return candidate.element;
    }
    MShape::prepareToShare(*child);
    std::shared_ptr<const MGeometryElement> shared(std::move(child));
    if (held.size() < kHeldPerKey)
        held.push_back(Held{shared, std::move(bytes)});
    return shared;
}

// Field order: the element part, int32 schema (1), int32 in-text alignment
// mode, the child count (archive count form), then each child as a
// class-tagged object in drawing order. A subclass writes its own fields
// after this part. Schema 1 is the only one so far.
void MShape::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << m_alignmentMode;
        ar.writeCount(static_cast<quint32>(m_children.size()));
        for (const Child& child : m_children) {
            if (child.shared) {
                // Written in full for every group that shares it.
                const MGeometryElement* element = child.get();
                ar.writeSharedPart(child.shared, [&ar, element]() { ar.writeObject(element); });
            } else {
                ar.writeObject(child.get());
            }
        }
        return;
    }
    ar.checkAvailable(4 + 4 + 2);
    ar.readSchema(kSchema);
    ar >> m_alignmentMode;
    deleteAll();
    readChildren(ar);
}
