#include "Common/Context/MMessageReport.h"

#include "Common/Context/MAppContext.h"

namespace {

MMessageReport::Reporter& currentReporter()
{
    static MMessageReport::Reporter reporter;
    return reporter;
}

MMessageReport::Reporter& currentPresenter()
{
    static MMessageReport::Reporter presenter;
    return presenter;
}

} // namespace

void MMessageReport::setReporter(Reporter reporter)
{
    currentReporter() = std::move(reporter);
}

const MMessageReport::Reporter& MMessageReport::reporter()
{
    return currentReporter();
}

void MMessageReport::setPresenter(Reporter presenter)
{
    currentPresenter() = std::move(presenter);
}

int MMessageReport::report(int kind, const QString& title, const QString& text)
{
    if (currentReporter())
        return currentReporter()(kind, title, text);
    if (currentPresenter())
        return currentPresenter()(kind, title, text);
    // No window to show it in: the log keeps it.
    appContext().log.log(kind == warningMessage ? 2 : 1, "%s - %s", title.toUtf8().constData(),
                         text.toUtf8().constData());
    return answerNo;
}
