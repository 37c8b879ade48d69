#include "WorksheetPrint.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Topics/MTopicRegistration.h"

void setUpWorksheetContext()
{
    registerTopicClasses();
    if (appContext().programInfo.title.isEmpty())
        appContext().programInfo.initialize();
    appContext().preferences.setDefaults();
    appContext().preferences.showReadOnlyNotice = 0;
    MDocument::setMessageReporter([](int, const QString&, const QString&) { return MDocument::answerYes; });
}

namespace {

int printOneVersion(MDocument& doc, QPainter& painter, bool firstPageOfJob)
{
    const int total = doc.lengthFigure(0, true);
    const int questionPages = doc.lengthFigure(3, true);
    doc.setAnswersRevealed(false);
    doc.printPages(&painter, 1, questionPages, false, firstPageOfJob);
    if (total > questionPages)
        doc.printPages(&painter, questionPages + 1, total, false, false);
    return total;
}

} // namespace

int printWorksheetPdf(MDocument& doc, QIODevice* out, int versions)
{
    QPdfWriter writer(out);
    writer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(doc.pageSizeCode)));
    writer.setPageOrientation(doc.orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return 0;
    setUpPainterForZoom(&painter, 0, 1.0);
    const double length = doc.measureLayout(false, false);
    int pages = 0;
    for (int i = 0; i < versions; ++i) {
        pages += printOneVersion(doc, painter, i == 0);
        if (i + 1 < versions) {
            doc.regenerate(kVersionFlags);
            doc.fitToPages(length, false);
            doc.setVersionNumber(doc.heading.Version + 1);
        }
    }
    painter.end();
    return pages;
}
