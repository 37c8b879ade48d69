#pragma once

// The progress of reading a worksheet, for the one who waits for it. While an
// MReadProgress lives, a worksheet read on its thread tells its observer, as
// each set begins, how much of the worksheet's content has been read. The
// observer may let the window's events run (a progress dialog, its Cancel);
// when it answers false the read stops with MReadCancelled, which the
// document's load takes for a read that was given up, not for a damaged file.

#include <exception>
#include <functional>

#include <QtGlobal>

class CArchive;

class MReadCancelled : public std::exception
{
public:
    const char* what() const noexcept override { return "reading cancelled"; }
};

class MReadProgress
{
public:
    // The part of the content read so far, 0 to 1; false stops the read.
    using Observer = std::function<bool(double done)>;

    explicit MReadProgress(Observer observer);
    ~MReadProgress();
    MReadProgress(const MReadProgress&) = delete;
    MReadProgress& operator=(const MReadProgress&) = delete;

    // Held by the document's load while it reads a content of that many
    // bytes; reads outside one report nothing.
    class Content
    {
    public:
        explicit Content(qint64 bytes);
        ~Content();
        Content(const Content&) = delete;
        Content& operator=(const Content&) = delete;

    private:
        qint64 m_outer;
    };

    // Called by the reader where a read may stop, with the archive it reads:
    // what the archive has left tells how far the read is (the sets' records
    // end near the end of the content). Throws MReadCancelled when the
    // observer says so. Does nothing without an MReadProgress and a content,
    // and while the observer itself runs.
    static void reached(const CArchive& ar);

private:
    Observer m_observer;
    MReadProgress* m_outer;
    qint64 m_content = 0;
    double m_done = 0.0;
    bool m_observing = false;
};
