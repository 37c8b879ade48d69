#include "Common/Document/MVeltraContentPart.h"

#include <QCryptographicHash>

#include "Common/Printable/MPrintable.h"
#include "Common/Document/MVeltraImage.h"

bool veltraWebText(const MPrintable& source, int textMode, CString& out)
{
    if (textMode == 2) {
        if (source.canWriteMath(0))
            textMode = 0;
        else if (source.canWriteMath(1))
            textMode = 1;
        else
            return false;
    } else if (textMode != 0 && textMode != 1) {
        return false;
    } else if (!source.canWriteMath(textMode)) {
        return false;
    }
    out = source.webText(textMode);
    return true;
}

MVeltraContentPart::MVeltraContentPart(MPrintable& source, int textMode)
{
    if (veltraWebText(source, textMode, m_text)) {
        m_hash = QCryptographicHash::hash(QByteArray(m_text.constData(), m_text.getLength()),
                                          QCryptographicHash::Sha256);
        return;
    }
    takeImage(std::make_unique<MVeltraImage>(source));
}

MVeltraContentPart::MVeltraContentPart(std::unique_ptr<MVeltraImage> image)
{
    if (image) {
        takeImage(std::move(image));
        return;
    }
    m_hash = QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha256);
}

MVeltraContentPart::~MVeltraContentPart() = default;

void MVeltraContentPart::takeImage(std::unique_ptr<MVeltraImage> image)
{
    m_isPicture = true;
    m_hash = image->hash();
    m_image = std::move(image);
}

void MVeltraContentPart::deleteImage()
{
    m_image.reset();
}
