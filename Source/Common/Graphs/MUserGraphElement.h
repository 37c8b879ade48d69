#pragma once

// MUserGraphElement: one line of the graph command language that a teacher
// typed in the graph editor, with its colour and line-width factor. After a
// drawing it also carries that drawing's error text and the group it made
// (owned by the plane). MUserGraphElementList keeps the lines of one graph in
// drawing order and stores them with the question.

#include <QList>

#include "Common/ObjectModel/CString.h"

class CArchive;
class MGeometryGraph;
class MShape;

class MUserGraphElement
{
public:
    // Dark blue, the editor's default pen.
    static constexpr qint32 defaultColour = 0x00AA0000;

    MUserGraphElement() = default;
    MUserGraphElement(const MUserGraphElement& other) = default;
    MUserGraphElement& operator=(const MUserGraphElement& other) = default;
    virtual ~MUserGraphElement() = default;

    // Field order: int32 schema (1), CString command, int32 colour 0x00BBGGRR,
    // double width factor, CString name. The error text and the drawn group
    // are not stored; loading empties them.
    virtual void serialize(CArchive& ar);

    CString command;
    qint32 colour = defaultColour;
    double width = 1.0;
    CString name;
    CString errorText;
    // The group drawn last; the plane owns it.
    MShape* shape = nullptr;
};

class MUserGraphElementList
{
public:
    MUserGraphElementList() = default;
    MUserGraphElementList(const MUserGraphElementList& other);
    MUserGraphElementList& operator=(const MUserGraphElementList& other);
    virtual ~MUserGraphElementList();

    // Field order: int32 schema (1), int32 count, then each element record.
    // A newer schema is refused before the list changes.
    virtual void serialize(CArchive& ar);

    int count() const { return m_elements.size(); }
    // Takes the element over.
    void add(MUserGraphElement* element);
    // Forgets the elements without deleting them, for a list that only
    // borrowed them.
    void removeAll() { m_elements.clear(); }
    // Null outside the list.
    MUserGraphElement* elementAt(int index) const;
    // Appends default elements until there are at least n; removes none.
    void ensureCount(int n);
    void setAllColors(qint32 colour);
    void setAllCommands(const CString& command);
    void setAllWidths(double width);
    // Draws every element onto the plane in order, each keeping its own
    // drawing's group and error text; the number of elements that produced
    // a group (the function and piecewise commands draw without one). The
    // int is not used.
    int drawOnGraph(MGeometryGraph& plane, int unused = 0);

private:
    void deleteElements();

    QList<MUserGraphElement*> m_elements;
};
