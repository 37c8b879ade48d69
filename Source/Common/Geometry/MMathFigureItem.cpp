// The figure kind of math object, whose payload is a class hierarchy: a math
// item that holds a figure in its own class (a coordinate plane, a triangle...).

#include "Common/Expression/MMathObject.h"

#include <QCoreApplication>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MVerticalList.h"

namespace {

void invalidateLabels(MShape& shape)
{
    for (int i = 0; i < shape.count(); ++i) {
        MGeometryElement* child = shape.elementAt(i);
        if (auto* group = dynamic_cast<MShape*>(child))
            invalidateLabels(*group);
        else if (auto* label = dynamic_cast<MLabel*>(child))
            label->text().invalidateLayout(true);
    }
}

} // namespace

MMathObject::MMathObject(const MShape& shape) : MMathObject()
{
    adopt(std::make_unique<MMathPayloadOf<MShape>>(MMathPayloadTraits<MShape>::clone(shape)));
}

MMathObject::MMathObject(MShape* shape) : MMathObject(std::unique_ptr<MShape>(shape)) {}

MMathObject::MMathObject(std::unique_ptr<MShape> shape) : MMathObject()
{
    if (shape)
        adopt(std::make_unique<MMathPayloadOf<MShape>>(std::move(shape)));
}

// A figure copies itself in its own class; should that fail, the item keeps a
// plain group with copies of the same elements rather than nothing.
std::unique_ptr<MShape> MMathPayloadTraits<MShape>::clone(const MShape& value)
{
    std::unique_ptr<MGeometryElement> copy(value.clone());
    if (auto* shape = dynamic_cast<MShape*>(copy.get())) {
        copy.release();
        return std::unique_ptr<MShape>(shape);
    }
    return std::make_unique<MShape>(value);
}

std::unique_ptr<MShape> MMathPayloadTraits<MShape>::create()
{
    return std::make_unique<MShape>();
}

bool MMathPayloadTraits<MShape>::equals(const MShape& a, const MShape& b)
{
    return a.isEqual(b);
}

void MMathPayloadTraits<MShape>::write(MShape& value, CArchive& ar)
{
    ar.writeObject(&value);
}

// The stored object must be a new figure of the stream (the item owns it),
// of MShape or a class built on it.
void MMathPayloadTraits<MShape>::read(std::unique_ptr<MShape>& value, CArchive& ar)
{
    std::unique_ptr<MGeometryElement> element(readOwnedElement(ar));
    auto* shape = dynamic_cast<MShape*>(element.get());
    if (!shape) {
        throw MArchiveException(QCoreApplication::translate(
            "MMathObject", "A figure item holds an element that is not a figure."));
    }
    element.release();
    value.reset(shape);
}

MExtent MMathPayloadTraits<MShape>::render(MShape& value, MExtent& out, QPainter* painter, int position[2],
                                           const QFont&, bool measureOnly)
{
    return value.render(out, painter, position, measureOnly);
}

CString MMathPayloadTraits<MShape>::description(const MShape& value)
{
    return value.manualEditText();
}

CString MMathPayloadTraits<MShape>::plainText(const MShape& value)
{
    return value.manualEditText();
}

bool MMathPayloadTraits<MShape>::isEditableAsText(const MShape& value)
{
    return !value.manualEditText().isEmpty();
}

bool MMathPayloadTraits<MShape>::containsNodeKind(const MShape& value, int nodeKind)
{
    return value.containsNodeKind(nodeKind);
}

bool MMathPayloadTraits<MShape>::hasInvalidExpression(const MShape& value)
{
    return value.containsNodeKind(MExpression::kindInvalid);
}

int MMathPayloadTraits<MShape>::hash(const MShape& value)
{
    return value.geometryKey();
}

void MMathPayloadTraits<MShape>::invalidateLayout(MShape& value)
{
    invalidateLabels(value);
}

bool MMathPayloadTraits<MShape>::containsFigure(const MShape& value)
{
    return value.containsFigure();
}

// The members of MMathList that make or look into figure items.
void MMathList::appendShape(MShape* shape)
{
    if (shape)
        m_items.push_back(std::make_unique<MMathObject>(shape));
}

bool MMathList::containsFigure() const
{
    for (const auto& item : m_items) {
        const MShape* shape = item->payload<MShape>();
        if (shape && MMathPayloadTraits<MShape>::containsFigure(*shape))
            return true;
        if (const MVerticalList* stack = item->payload<MVerticalList>()) {
            for (int i = 0; i < stack->lineCount(); ++i) {
                if (stack->lineAt(i)->containsFigure())
                    return true;
            }
        }
    }
    return false;
}
