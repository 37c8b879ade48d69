// The worksheet content: the bytes inside the compressed block of a file (and
// of every undo snapshot), read into a document as a restore does. The
// loader target reaches this reader only through a checksum and an inflate
// that stop almost every mutation; here every input is read as content. A
// content that loads must have been read whole: what the program writes of
// the worksheet must load and store back to the same bytes; otherwise the
// target stops as on a crash.

#include "FuzzDocumentSetUp.h"

#include <cstdlib>

#include <QByteArray>

#include "Common/Document/MDocument.h"
#include "Common/Document/MStoreBack.h"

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
        if (!storesBackWhole(doc))
            std::abort();
    }
    return 0;
}
