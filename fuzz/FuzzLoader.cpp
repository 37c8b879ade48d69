// The worksheet loader: file bytes read into a document, as opening a file
// does (the current container and the older forms through the legacy reader).
// A worksheet that loads is saved again, so that what a damaged file leaves in
// the document is also walked by the writer.

#include "FuzzDocumentSetUp.h"

#include <QBuffer>
#include <QByteArray>

#include "Common/Document/MDocument.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzSetUpDocuments();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QBuffer input(&bytes);
    MDocument doc;
    doc.reset();
    if (doc.loadFromDevice(&input)) {
        doc.questionCount();
        QBuffer output;
        doc.saveToDevice(&output);
    }
    return 0;
}
