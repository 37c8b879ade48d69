#pragma once

// Copies of serialisable objects and of memory buffers, for duplicating
// question sets, questions and stored states.

class CObject;
class QBuffer;

// A new object of the same class with the same stored content, made by writing
// the object to memory in the archive format and reading it back; the caller
// owns it. Archive exceptions pass to the caller. Defined with the other
// archive helpers of the worksheet framework.
CObject* cloneBySerialization(const CObject* object);
// A new buffer (no parent) with a copy of the bytes, open for reading and
// writing at position 0; the caller owns it. A null buffer gives an empty one.
QBuffer* copyBuffer(const QBuffer* buffer);
