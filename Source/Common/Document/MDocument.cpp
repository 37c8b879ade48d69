#include "Common/Document/MDocument.h"

MDocument::MDocument(QObject* parent) : QObject(parent) {}

MDocument::~MDocument() = default;
