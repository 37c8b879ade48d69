// The worksheet loader: file bytes read into a document, as opening a file
// does (the current container and the older forms through the legacy reader).
// A load that reports success must have taken the file whole: a file that
// the program wrote in canonical form stores back to its own bytes, and what
// the program writes of any worksheet that loaded loads and stores back to
// the same bytes; otherwise the target stops as on a crash.

#include "FuzzDocumentSetUp.h"

#include <cstdlib>

#include <QBuffer>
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
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QBuffer input(&bytes);
    MDocument doc;
    doc.reset();
    if (doc.loadFromDevice(&input)) {
        doc.questionCount();
        if (!storesBackWhole(doc, bytes))
            std::abort();
    }
    return 0;
}
