// The worksheet content: the bytes inside the compressed block of a file (and
// of every undo snapshot), read into a document as a restore does. The
// loader target reaches this reader only through a checksum and an inflate
// that stop almost every mutation; here every input is read as content. A
// content that loads is saved again.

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
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<int>(size));
    MDocument doc;
    doc.reset();
    if (doc.restoreContent(content, true)) {
        doc.questionCount();
        QBuffer output;
        doc.saveToDevice(&output);
    }
    return 0;
}
