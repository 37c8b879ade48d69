#include "Common/Document/MSvgSimplifier.h"

#include <algorithm>

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QXmlStreamWriter>

#include "Common/Document/MSvgAttributeDefaults.h"

namespace {

using Inherited = QHash<QString, QString>;

bool sameValue(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    if (!a.startsWith(QLatin1Char('#')) || !b.startsWith(QLatin1Char('#')))
        return false;
    const QColor first(a);
    const QColor second(b);
    return first.isValid() && first == second;
}

// The values every element starts from: the defaults of the inherited rows.
Inherited rootValues()
{
    Inherited values;
    for (const MSvgAttributeDefault& row : svgAttributeDefaults())
        if (row.group)
            values.insert(row.name, row.defaultValue);
    return values;
}

// Drops the inherited attributes an element repeats and passes its own on.
void dropRepeated(QDomElement element, Inherited inherited)
{
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList repeated;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        const MSvgAttributeDefault* row = findSvgAttributeDefault(attribute.name());
        if (!row || !row->group)
            continue;
        const auto known = inherited.constFind(attribute.name());
        if (known != inherited.constEnd() && sameValue(known.value(), attribute.value()))
            repeated << attribute.name();
        else
            inherited.insert(attribute.name(), attribute.value());
    }
    for (const QString& name : repeated)
        element.removeAttribute(name);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        dropRepeated(child, inherited);
}

QHash<QString, QString> attributesOf(const QDomElement& element)
{
    QHash<QString, QString> out;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i)
        out.insert(attributes.item(i).toAttr().name(), attributes.item(i).toAttr().value());
    return out;
}

bool isGroup(const QDomNode& node)
{
    return node.isElement() && node.toElement().tagName() == QLatin1String("g");
}

// Removes the title, description, comments and blank text; removes empty
// groups, unwraps bare ones and merges equal neighbours, children first.
void tidy(QDomElement element)
{
    QDomNode node = element.firstChild();
    while (!node.isNull()) {
        QDomNode next = node.nextSibling();
        const QString tag = node.isElement() ? node.toElement().tagName() : QString();
        if (node.isComment() || tag == QLatin1String("title") || tag == QLatin1String("desc") ||
            (node.isText() && node.nodeValue().trimmed().isEmpty() &&
             element.tagName() != QLatin1String("text") && element.tagName() != QLatin1String("tspan"))) {
            element.removeChild(node);
        } else if (node.isElement()) {
            tidy(node.toElement());
            if (isGroup(node) && !node.hasChildNodes()) {
                element.removeChild(node);
            } else if (isGroup(node) && !node.hasAttributes()) {
                while (node.hasChildNodes())
                    element.insertBefore(node.firstChild(), node);
                element.removeChild(node);
            }
        }
        node = next;
    }
    for (QDomNode child = element.firstChild(); !child.isNull();) {
        QDomNode next = child.nextSibling();
        if (isGroup(child) && isGroup(next) &&
            attributesOf(child.toElement()) == attributesOf(next.toElement())) {
            while (next.hasChildNodes())
                child.appendChild(next.firstChild());
            element.removeChild(next);
            continue;
        }
        child = next;
    }
}

// Writes the node's children, each element's attributes sorted by name. The
// document's own writer puts them in the order of its hash table, which Qt
// seeds afresh in every process: the same drawing would get other bytes, and
// so another identity, in each run of the program.
void writeChildren(QXmlStreamWriter& out, const QDomNode& parent)
{
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement()) {
            const QDomElement element = node.toElement();
            out.writeStartElement(element.tagName());
            const QDomNamedNodeMap attributes = element.attributes();
            QVector<QDomAttr> sorted;
            for (int i = 0; i < attributes.count(); ++i)
                sorted.append(attributes.item(i).toAttr());
            std::sort(sorted.begin(), sorted.end(),
                      [](const QDomAttr& a, const QDomAttr& b) { return a.name() < b.name(); });
            for (const QDomAttr& attribute : sorted)
                out.writeAttribute(attribute.name(), attribute.value());
            writeChildren(out, node);
            out.writeEndElement();
        } else if (node.isCDATASection()) {
            out.writeCDATA(node.nodeValue());
        } else if (node.isText()) {
            out.writeCharacters(node.nodeValue());
        }
    }
}

} // namespace

QByteArray simplifySvg(const QByteArray& svg)
{
    QDomDocument document;
    if (!document.setContent(svg, false))
        return svg;
    QDomElement root = document.documentElement();
    dropRepeated(root, rootValues());
    tidy(root);
    QByteArray simplified;
    QXmlStreamWriter out(&simplified);
    out.writeStartDocument();
    // Every element is closed: ending the document would only add a line feed.
    writeChildren(out, document);
    return simplified;
}
