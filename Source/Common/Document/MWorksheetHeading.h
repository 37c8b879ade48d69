#pragma once

// MHeading: the heading printed at the top of a worksheet's first page. Two
// title lines stand on the left; on the right are the student lines (name,
// date, period and an additional line, each a label and a blank to write on)
// and an optional version identifier. Any text that carries a copyright mark
// is left out of the print.

#include <QFont>

#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Printable/MPrintable.h"

class CArchive;
class MMFCDocument;
class QPainter;

class MHeading : public CObject, public MPrintable
{
    PLETHIC_REGISTERED_CLASS(MHeading)

public:
    static constexpr qint32 currentSchema = 1;
    // What the lines keep clear of the question that follows.
    static constexpr int bottomGap = 180;

    MHeading() = default;
    MHeading(const MHeading& other) = default;
    MHeading& operator=(const MHeading& other) = default;
    ~MHeading() override = default;

    // The six texts, the version and the five flags (as truth values).
    bool operator==(const MHeading& other) const;
    bool operator!=(const MHeading& other) const { return !(*this == other); }
    bool differs(const MHeading& other) const { return !(*this == other); }

    void serialize(CArchive& ar) override;
    // The six texts, the version and the five flags (any non-zero int is
    // true) of a version-1 or version-2 worksheet, which holds them in this order.
    void assignFromLegacy(const MMFCDocument& legacy);

    // Measures or draws the heading in the printable rectangle of the page;
    // the position is not used.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;

    static bool containsCopyrightNotice(const CString& text);
    // The calling thread's math font at pixel size 320.
    static QFont headingFont();

    // The page area the heading is placed in: left edge, top edge (y up, so
    // negative) and right edge. Defaults to a letter page with one-inch margins.
    void setPrintableArea(int left, int top, int right);

    CString Subtitle;
    CString Title;
    CString NameLabel;
    CString DateLabel;
    CString PeriodLabel;
    CString AdditionalLabel;
    qint32 Version = 0;
    bool IncludeName = false;
    bool IncludeDate = false;
    bool IncludePeriod = false;
    bool IncludeAdditional = false;
    bool IncludeVersion = false;

private:
    QString studentLineC() const;
    QString studentLineD() const;

    qint32 m_left = 1440;
    qint32 m_top = -1440;
    qint32 m_right = 12240 - 1440;
};
