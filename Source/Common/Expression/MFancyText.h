#pragma once

// MFancyText: a run of text in a font, size, style and colour of its own, such
// as the italic axis names of a graph, a red warning, or signs drawn in the
// Symbol font. It is the payload of math objects of kind 1108.

#include <QFont>

#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPrintable.h"

class MFancyText : public CObject, public MPrintable
{
    PLETHIC_REGISTERED_CLASS(MFancyText)

public:
    enum Style : int { bold = 1, italic = 2, underline = 4, overline = 8 };

    // An empty run in 12-point "Times New Roman", ready to read its record.
    MFancyText();
    // flags: the Style bits; colour 0x00BBGGRR, 0 draws in the painter's colour.
    MFancyText(const CString& text, int flags, int pointSize, const CString& family, int colour = 0);
    // The same run with the family before the size and the flags last.
    MFancyText(const CString& text, const CString& family, int pointSize, int flags);
    // Italic, underline and weight from the font; size = pixel size / 20; colour 0.
    MFancyText(const CString& text, const QFont& font);
    MFancyText(const MFancyText& other) = default;
    MFancyText& operator=(const MFancyText& other) = default;
    ~MFancyText() override;

    bool equals(const MFancyText& other) const;
    int hash() const;
    // The font the run is drawn in: the family at 20 drawing units per point
    // (sizes outside 1 to 1000 points draw at 12 points) with the style bits.
    QFont font() const;

    // Record: int32 schema (1), string text, int32 flags, int32 size in points,
    // string family, int32 colour.
    void serialize(CArchive& ar) override;

    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    // LaTeX needs no "{" or "}" in the text, AsciiMath no "(" or ")".
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;

    CString text;
    qint32 flags = 0;
    qint32 pointSize = 12;
    CString family;
    qint32 colour = 0;
};

template <> struct MMathPayloadTraits<MFancyText> : MMathPayloadDefaults<MFancyText>
{
    static constexpr int kind = 1108;
    static CString description(const MFancyText& value) { return value.text; }
    // Written like a text item, "[" escaped as "\[".
    static CString plainText(const MFancyText& value);
    static bool isEditableAsText(const MFancyText&) { return true; }
    static int hash(const MFancyText& value) { return value.hash(); }
    static void useAnswerColors(MFancyText& value)
    {
        if (value.colour != 0)
            value.colour = MMathObject::answerColor;
    }
};
