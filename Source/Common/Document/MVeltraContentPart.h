#pragma once

// MVeltraContentPart: one piece of a question as the online platform shows it,
// either web text (math in MathJax delimiters) or a picture. A printable that
// can be written as math in the requested notation becomes text; anything else
// becomes a picture of itself. The part's hash identifies its content: equal
// texts, or equal pictures, give equal hashes.

#include <memory>

#include <QByteArray>

#include "Common/ObjectModel/CString.h"

class MPrintable;
class MVeltraImage;

// The printable as web text in notation 0 (LaTeX), 1 (AsciiMath) or 2 (either,
// LaTeX preferred); false, leaving out untouched, when it cannot be written so.
bool veltraWebText(const MPrintable& source, int textMode, CString& out);

class MVeltraContentPart
{
public:
    MVeltraContentPart(MPrintable& source, int textMode);
    // Takes the picture; a null picture gives an empty text part.
    explicit MVeltraContentPart(std::unique_ptr<MVeltraImage> image);
    ~MVeltraContentPart();
    MVeltraContentPart(const MVeltraContentPart&) = delete;
    MVeltraContentPart& operator=(const MVeltraContentPart&) = delete;

    bool isPicture() const { return m_isPicture; }
    // Empty for a picture.
    const CString& text() const { return m_text; }
    // Null for a text part and after deleteImage.
    const MVeltraImage* image() const { return m_image.get(); }
    // The picture's identity, or the SHA-256 of the text's UTF-8 bytes. It is
    // kept when the picture is freed.
    const QByteArray& hash() const { return m_hash; }
    // Frees the picture once it has been sent; the part keeps its hash.
    void deleteImage();

private:
    void takeImage(std::unique_ptr<MVeltraImage> image);

    bool m_isPicture = false;
    CString m_text;
    std::unique_ptr<MVeltraImage> m_image;
    QByteArray m_hash;
};
