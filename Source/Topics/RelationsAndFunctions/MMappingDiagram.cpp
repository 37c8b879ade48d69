#include "Topics/RelationsAndFunctions/MMappingDiagram.h"

#include <algorithm>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MRoundedRect.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Printable/MPoint.h"

namespace {

constexpr int kBoxPadding = 480;
constexpr int kBoxMargin = 288;
constexpr int kItemGap = 160;
constexpr int kTopMargin = 144;
constexpr int kBoxGap = 720;
constexpr int kCornerRadius = 180;
constexpr int kTitleBaseline = 96;
constexpr int kArrowInset = 80;

// One column of the diagram: a rounded box with its title and stacked items,
// and the point on each item where its arrows meet it.
struct Column
{
    std::vector<MExtent> extents;
    int largestWidth = 0;
    int width = kBoxPadding;
    int height = kBoxMargin;
};

Column measureColumn(const MMathSet& items)
{
    Column column;
    for (int i = 0; i < items.count(); ++i) {
        MMathObject item = items.itemCopy(i);
        const MExtent extent = item.measure(nullptr);
        column.extents.push_back(extent);
        column.largestWidth = std::max(column.largestWidth, extent.width());
        column.height += extent.height() + (i > 0 ? kItemGap : 0);
    }
    column.width = kBoxPadding + column.largestWidth;
    return column;
}

// Builds the box of one column at the origin (top-left corner) and fills
// anchors with the arrow point of each item: its right end for the domain
// (rightEnds), its left end for the range.
std::unique_ptr<MRoundedRect> buildColumn(const MMathSet& items, const Column& column, const CString& heading,
                                          const char* prefix, bool rightEnds, std::vector<MPoint>& anchors)
{
    // The rounded box is itself the group that holds its title and items.
    auto box = std::make_unique<MRoundedRect>(0, column.width, 0, -column.height, kCornerRadius,
                                              CString(prefix) + " Rect");
    if (!heading.isEmpty()) {
        MFancyText title(heading, 0, 12, CString("Times New Roman"), 0);
        box->addElement(new MLabel(MMathObject(title), MPoint(column.width / 2, kTitleBaseline), 0x14,
                                   CString(prefix) + " Title"));
    }
    int y = -kTopMargin;
    for (int i = 0; i < items.count(); ++i) {
        const MExtent& extent = column.extents[static_cast<size_t>(i)];
        y -= extent.height();
        if (i > 0)
            y -= kItemGap;
        const int x = (column.largestWidth - extent.width()) / 2 + kBoxPadding / 2;
        CString name;
        name.format("%s Element %i", prefix, i + 1);
        box->addElement(new MLabel(items.itemCopy(i), MPoint(x, y), 0x21, name));
        const int ax = rightEnds ? x + extent.width() : x;
        anchors.emplace_back(ax, y + extent.height() / 2);
    }
    return box;
}

} // namespace

void MMappingDiagram::addRangeElement(const MExpression& value)
{
    auto item = std::make_unique<MMathObject>(value);
    rangeItems.insert(item);
}

void MMappingDiagram::addArrow(MMathObject* domainItem, MMathObject* rangeItem, bool owned)
{
    std::unique_ptr<MMathObject> domain(domainItem);
    std::unique_ptr<MMathObject> range(rangeItem);
    const int d = domainItems.indexOf(*domain) >= 0 ? domainItems.indexOf(*domain) : domainItems.count();
    const int r = rangeItems.indexOf(*range) >= 0 ? rangeItems.indexOf(*range) : rangeItems.count();
    domainItems.insert(domain);
    rangeItems.insert(range);
    arrows.emplace(d, r);
    // The sets took what they inserted; what is left was refused.
    if (!owned) {
        domain.release();
        range.release();
    }
}

void MMappingDiagram::addPairs(const MOrderedPair* pairs, int n)
{
    for (int i = 0; i < n; ++i)
        addArrow(new MMathObject(pairs[i].x()), new MMathObject(pairs[i].y()), true);
}

MShape* MMappingDiagram::toShape() const
{
    const Column left = measureColumn(domainItems);
    const Column right = measureColumn(rangeItems);
    const int dx = -kBoxGap - left.width;
    const int dy = (left.height - right.height) / 2;

    std::vector<MPoint> starts;
    std::vector<MPoint> ends;
    std::unique_ptr<MRoundedRect> domainBox =
        buildColumn(domainItems, left, leftHeading, "Domain", true, starts);
    domainBox->translate(dx, dy);
    for (MPoint& start : starts)
        start = MPoint(start.x + dx, start.y + dy);
    std::unique_ptr<MRoundedRect> rangeBox =
        buildColumn(rangeItems, right, rightHeading, "Range", false, ends);

    auto container = std::make_unique<MShape>(CString("Arrow Container"));
    for (const auto& arrow : arrows) {
        if (arrow.first < 0 || arrow.first >= static_cast<int>(starts.size()) || arrow.second < 0 ||
            arrow.second >= static_cast<int>(ends.size()))
            continue;
        CString name;
        name.format("Arrow %i-%i", arrow.first, arrow.second);
        auto* segment = container->addElement(new MLineSegment(
            starts[static_cast<size_t>(arrow.first)], ends[static_cast<size_t>(arrow.second)], name));
        segment->segment()->extendStart(-kArrowInset);
        segment->segment()->extendEnd(-kArrowInset);
        segment->addEndArrow(1.0, false);
    }

    auto diagram = std::make_unique<MShape>(CString("Mapping Diagram"));
    diagram->addElement(domainBox.release());
    diagram->addElement(rangeBox.release());
    diagram->addElement(container.release());
    diagram->moveCornerToOrigin(4);
    return diagram.release();
}
