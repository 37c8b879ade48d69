#include "Common/Graphs/MUserGraphElement.h"

#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/CArchive.h"

namespace {

constexpr qint32 kElementSchema = 1;
constexpr qint32 kListSchema = 1;
// Schema, colour and width factor: the least an element record can take.
constexpr qint64 kSmallestElementRecord = 16;

// Fixed-width reads that refuse a record cut short instead of reading zeros.
qint32 readInt32(CArchive& ar)
{
    ar.checkAvailable(4);
    qint32 value = 0;
    ar >> value;
    return value;
}

double readDouble(CArchive& ar)
{
    ar.checkAvailable(8);
    double value = 0.0;
    ar >> value;
    return value;
}

} // namespace

void MUserGraphElement::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kElementSchema << command << colour << width << name;
        return;
    }
    ar.checkAvailable(4);
    ar.readSchema(kElementSchema);
    ar >> command;
    colour = readInt32(ar);
    width = readDouble(ar);
    ar >> name;
    errorText = CString();
    shape = nullptr;
}

MUserGraphElementList::MUserGraphElementList(const MUserGraphElementList& other)
{
    for (const MUserGraphElement* element : other.m_elements)
        m_elements.append(new MUserGraphElement(*element));
}

MUserGraphElementList& MUserGraphElementList::operator=(const MUserGraphElementList& other)
{
    if (this == &other)
        return *this;
    deleteElements();
    for (const MUserGraphElement* element : other.m_elements)
        m_elements.append(new MUserGraphElement(*element));
    return *this;
}

MUserGraphElementList::~MUserGraphElementList()
{
    deleteElements();
}

void MUserGraphElementList::deleteElements()
{
    qDeleteAll(m_elements);
    m_elements.clear();
}

void MUserGraphElementList::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kListSchema << qint32(m_elements.size());
        for (MUserGraphElement* element : m_elements)
            element->serialize(ar);
        return;
    }
    ar.checkAvailable(4);
    ar.readSchema(kListSchema);
    qint32 n = readInt32(ar);
    ar.checkAvailable(n, kSmallestElementRecord);
    deleteElements();
    for (qint32 i = 0; i < n; ++i) {
        auto* element = new MUserGraphElement;
        try {
            element->serialize(ar);
        } catch (...) {
            delete element;
            throw;
        }
        m_elements.append(element);
    }
}

void MUserGraphElementList::add(MUserGraphElement* element)
{
    if (element != nullptr)
        m_elements.append(element);
}

MUserGraphElement* MUserGraphElementList::elementAt(int index) const
{
    if (index < 0 || index >= m_elements.size())
        return nullptr;
    return m_elements.at(index);
}

void MUserGraphElementList::ensureCount(int n)
{
    while (m_elements.size() < n)
        m_elements.append(new MUserGraphElement);
}

void MUserGraphElementList::setAllColors(qint32 colour)
{
    for (MUserGraphElement* element : m_elements)
        element->colour = colour;
}

void MUserGraphElementList::setAllCommands(const CString& command)
{
    for (MUserGraphElement* element : m_elements)
        element->command = command;
}

void MUserGraphElementList::setAllWidths(double width)
{
    for (MUserGraphElement* element : m_elements)
        element->width = width;
}

int MUserGraphElementList::drawOnGraph(MGeometryGraph& plane, int)
{
    CString error;
    int drawn = 0;
    for (MUserGraphElement* element : m_elements) {
        if (plane.drawUserElement(*element, error) != nullptr)
            ++drawn;
    }
    return drawn;
}
