#include "Common/Toolkit/MDeepCopy.h"

#include <QBuffer>

QBuffer* copyBuffer(const QBuffer* buffer)
{
    auto* copy = new QBuffer();
    if (buffer)
        copy->setData(buffer->data());
    copy->open(QIODevice::ReadWrite);
    return copy;
}
